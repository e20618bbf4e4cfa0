/*
 * Grows the shown text by one character per delay in a coroutine, then sets the full message and
 * signals the end. Stopping leaves the partial text in the label and emits no endEvent.
 */
#include "game/ui/widgets/TextWriter.h"

#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

void TextWriter::Write(const QString& message)
{
    Engine::Spawn(_token, WriteAsync(message));
}

Engine::Task<void> TextWriter::WriteAsync(QString message)
{
    if (_isWriteActive)
        Stop();
    _isWriteActive = true;
    emit writingChanged();
    QString written;
    SetText(_textTmp, written);
    QString rest = message;
    for (qsizetype i = 0; i < rest.size();) {
        if (rest[i] == QLatin1Char('<')) {
            const qsizetype close = rest.indexOf(QLatin1Char('>'), i);
            if (close >= 0) {
                written += rest.mid(i, close - i + 1);
                // Cutting the tag out of rest leaves i on the character after it: "a<b>c" at i = 1
                // becomes "ac", and c is written next.
                rest.remove(i, close - i + 1);
                SetText(_textTmp, written);
                if (i >= rest.size())
                    break;
                continue; // the next character comes with the tag
            }
        }
        written += rest[i];
        SetText(_textTmp, written);
        co_await Engine::Delay(_writeSpeed);
        // Read only after the delay, so a forced finish takes effect once the current character's
        // wait is over.
        if (_forceComplete) {
            _forceComplete = false;
            break;
        }
        ++i;
    }
    Finish(message);
}

void TextWriter::Finish(const QString& message)
{
    SetText(_textTmp, message);
    _isWriteActive = false;
    emit writingChanged();
    emit endEvent();
}

void TextWriter::ForceComplete()
{
    if (_isWriteActive)
        _forceComplete = true;
}

void TextWriter::Stop()
{
    if (!_isWriteActive)
        return;
    _isWriteActive = false;
    _forceComplete = false;
    _token.Clear();
    emit writingChanged();
}

} // namespace tamzo::UI

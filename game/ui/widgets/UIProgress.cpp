/*
 * Stores the fill and hands it to the line drawer with a fixed duration. The overloads of
 * SetProgress fill first and then differ in what they do to the caption: refresh it, give it a new
 * reference, or write plain text.
 */
#include "game/ui/widgets/UIProgress.h"

#include "engine/core/Log.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

void UIProgress::Start()
{
    Fill(static_cast<float>(_progress));
}

void UIProgress::SetProgressValue(qreal progress)
{
    if (progress == _progress)
        return;
    _progress = progress;
    emit progressChanged();
    // Before Start the value is only stored; Start makes the first fill from it.
    if (IsStarted())
        SetProgress(static_cast<float>(progress), true);
}

void UIProgress::Fill(float fill)
{
    _progress = fill;
    if (_lineDrawer)
        _lineDrawer->SetFill(fill, _fillType, ToColors(_colorArray), FILL_DURATION);
}

void UIProgress::SetProgress(float fill, bool refreshText)
{
    Fill(fill);
    if (refreshText && _stringEvent)
        QMetaObject::invokeMethod(_stringEvent, "Refresh");
}

void UIProgress::SetProgress(float fill, const QString& localizedString)
{
    Fill(fill);
    if (!_stringEvent) {
        Engine::Log::Error(objectName().toStdString() + " doesn't have LocalizeStringEvent!");
        return;
    }
    _stringEvent->SetReference(localizedString);
    QMetaObject::invokeMethod(_stringEvent, "Refresh");
}

void UIProgress::SetProgress(float fill, std::string_view text)
{
    Fill(fill);
    SetText(_textTmp, text);
}

} // namespace tamzo::UI

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace tamzo::UI {

/// Types a message into a label a character at a time; a tag appears whole, never letter by letter.
class TextWriter : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textTmp MEMBER _textTmp REQUIRED)
    /// Seconds of game time per character.
    Q_PROPERTY(float writeSpeed MEMBER _writeSpeed)
    Q_PROPERTY(bool writing READ IsWriting NOTIFY writingChanged)

public:
    using Behaviour::Behaviour;

    Engine::Task<void> WriteAsync(QString message);
    Q_INVOKABLE void Write(const QString& message);
    Q_INVOKABLE void ForceComplete();
    Q_INVOKABLE void Stop();
    [[nodiscard]] bool IsWriting() const { return _isWriteActive; }

signals:
    void writingChanged();
    /// The whole message shows.
    void endEvent();

private:
    void Finish(const QString& message);

    bool _isWriteActive = false;
    bool _forceComplete = false;
    /// The running write; ended to stop it.
    Engine::Lifetime _token;
    QPointer<QQuickItem> _textTmp;
    float _writeSpeed = 0.04F;
};

} // namespace tamzo::UI

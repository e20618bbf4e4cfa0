#pragma once

#include "engine/core/Reactive.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// What an animation component adds to its pattern: which clock it runs on and the event raised when
/// the pattern runs off its end.
class AdditionalSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each animation has its own settings")
    /// Kept with the scene; nothing reads it.
    Q_PROPERTY(bool ignorePatternIfOnPosition MEMBER IgnorePatternIfOnPosition NOTIFY changed)
    /// Plays on the unscaled clock, so it moves while the game is paused.
    Q_PROPERTY(bool ignoreTimeScale MEMBER IgnoreTimeScale NOTIFY changed)

public:
    explicit AdditionalSettings(QObject* parent = nullptr)
        : QObject(parent)
    { }

    bool IgnorePatternIfOnPosition = false;
    bool IgnoreTimeScale = false;
    /// For code; scenes listen to `animationEnd`.
    Engine::Subject<> OnAnimationEnd;

    void InvokeAnimationEnd()
    {
        OnAnimationEnd.OnNext();
        emit animationEnd();
    }

signals:
    void changed();
    void animationEnd();
};

} // namespace tamzo::Animations

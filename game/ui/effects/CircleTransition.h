#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/animations/Motion.h"
#include "game/ui/effects/CircleTransitionConfigSO.h"
#include "game/ui/effects/ITransitionBase.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The circle wipe between scenes: a circle grows over the screen (in) or shrinks away from it (out).
class CircleTransition : public Engine::Behaviour, public ITransitionBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* gameObject MEMBER _gameObject REQUIRED)
    Q_PROPERTY(QQuickItem* transitionCircle MEMBER _transitionCircle REQUIRED)
    Q_PROPERTY(float maxScale MEMBER _maxScale REQUIRED)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)

public:
    explicit CircleTransition(QObject* parent = nullptr);

    /// Always on scaled time, with no end callback.
    void PlayTransition(TransitionConfigBaseSO* transitionConfig, bool ignoreTimescale) override;
    void PlayTransition(TransitionConfigBaseSO* transitionConfig, Engine::Callback<> onTransitionEnd,
        bool ignoreTimescale) override;
    Q_INVOKABLE void Play(tamzo::UI::TransitionConfigBaseSO* transitionConfig, bool ignoreTimescale)
    {
        PlayTransition(transitionConfig, ignoreTimescale);
    }
    [[nodiscard]] bool IsPlaying() const { return _motion.IsRunning(); }

signals:
    void playingChanged();

private:
    QPointer<QQuickItem> _gameObject;
    QPointer<QQuickItem> _transitionCircle;
    float _maxScale = 1.0F;
    Animations::Motion _motion;
};

} // namespace tamzo::UI

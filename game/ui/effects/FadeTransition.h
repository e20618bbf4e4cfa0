/*
 * Declares a transition that fades a graphic's colour and shows its state to QML. C++ callers
 * start it through ITransitionBase and scenes through Play, while `playing` is read straight from
 * `_motion`.
 */
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/animations/Motion.h"
#include "game/ui/effects/FadeTransitionConfigSO.h"
#include "game/ui/effects/ITransitionBase.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// The colour fade over the whole screen, always on scaled time.
class FadeTransition : public Engine::Behaviour, public ITransitionBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* gameObject MEMBER _gameObject REQUIRED)
    /// A full-screen graphic with a `color`.
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)

public:
    explicit FadeTransition(QObject* parent = nullptr);

    void PlayTransition(TransitionConfigBaseSO* transitionConfig, bool ignoreTimescale) override;
    void PlayTransition(TransitionConfigBaseSO* transitionConfig, Engine::Callback<> onTransitionEnd,
        bool ignoreTimescale) override;
    // Takes no timescale flag because the fade ignores it; the false passed on has no effect.
    Q_INVOKABLE void Play(tamzo::UI::TransitionConfigBaseSO* transitionConfig)
    {
        PlayTransition(transitionConfig, false);
    }
    [[nodiscard]] bool IsPlaying() const { return _motion.IsRunning(); }

signals:
    // Emitted after the motion is started and again when it ends, after the callback and any
    // hiding; a call that returns early emits nothing.
    void playingChanged();

private:
    // The items are not owned here: these pointers turn null when an item is destroyed.
    QPointer<QQuickItem> _gameObject;
    QPointer<QQuickItem> _image;
    Animations::Motion _motion;
};

} // namespace tamzo::UI

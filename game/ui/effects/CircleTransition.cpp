/*
 * Scales a circle between zero and `_maxScale` as a config directs. The short overload forwards to
 * the long one, which shows the object, fixes the start and end scale and hands the stepping to
 * `_motion`.
 */
#include "game/ui/effects/CircleTransition.h"

#include "engine/core/Tween.h"
#include "engine/scene/RectTransform.h"

namespace tamzo::UI {

CircleTransition::CircleTransition(QObject* parent)
    : Behaviour(parent)
{ }

void CircleTransition::PlayTransition(TransitionConfigBaseSO* transitionConfig, bool ignoreTimescale)
{
    (void)ignoreTimescale;
    PlayTransition(transitionConfig, {}, false);
}

void CircleTransition::PlayTransition(
    TransitionConfigBaseSO* transitionConfig, Engine::Callback<> onTransitionEnd, bool ignoreTimescale)
{
    // A null config or one of another type stops here, and the end callback is then not run.
    auto* config = qobject_cast<CircleTransitionConfigSO*>(transitionConfig);
    if (config == nullptr || !_gameObject || !_transitionCircle)
        return;
    _gameObject->setVisible(true);
    Engine::RectTransform circle(_transitionCircle);
    const bool out = config->Play == TransitionConfigBaseSO::PlayType::Out;
    // Without FromStart the wipe goes on from the circle's present scale, so it does not jump.
    if (config->FromStart) {
        const float s = out ? _maxScale : 0.0F;
        circle.SetLocalScale({s, s, s});
    }
    const float from = circle.LocalScale().x();
    const float to = out ? 0.0F : _maxScale;
    QPointer<QQuickItem> target = _transitionCircle;
    const QEasingCurve ease = config->Ease;
    _motion.Start(
        config->Duration, Engine::Ease::Linear,
        ignoreTimescale ? Engine::Clock::Unscaled : Engine::Clock::Scaled,
        [target, from, to, ease](float t) {
            if (!target)
                return;
            // The motion itself is linear and the config's curve is applied here: from 0 to 20, a
            // curve value of 0.5 gives a scale of 10.
            const auto s = Engine::Lerp(from, to, static_cast<float>(ease.valueForProgress(t)));
            Engine::RectTransform(target).SetLocalScale({s, s, s});
        },
        [this, onEnd = std::move(onTransitionEnd), hide = config->OnEndHideObject] {
            // The callback runs while the object is still visible; hiding comes after it.
            onEnd();
            if (hide && _gameObject)
                _gameObject->setVisible(false);
            emit playingChanged();
        });
    emit playingChanged();
}

} // namespace tamzo::UI

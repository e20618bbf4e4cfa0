/*
 * Blends the image's `color` property from a start colour to the config's colour, then runs the
 * callback and hides the object if asked. The config is read only while starting; the running
 * motion works on captured copies.
 */
#include "game/ui/effects/FadeTransition.h"

#include "engine/core/Tween.h"
#include "framework/animations/ColorBlend.h"

namespace tamzo::UI {

FadeTransition::FadeTransition(QObject* parent)
    : Behaviour(parent)
{ }

void FadeTransition::PlayTransition(TransitionConfigBaseSO* transitionConfig, bool ignoreTimescale)
{
    PlayTransition(transitionConfig, {}, ignoreTimescale);
}

void FadeTransition::PlayTransition(
    TransitionConfigBaseSO* transitionConfig, Engine::Callback<> onTransitionEnd, bool ignoreTimescale)
{
    (void)ignoreTimescale; // the fade always runs on scaled time
    auto* config = qobject_cast<FadeTransitionConfigSO*>(transitionConfig);
    if (config == nullptr || !_gameObject || !_image)
        return;
    _gameObject->setVisible(true);
    if (config->FromStart) {
        QColor start = config->Color;
        // Only alpha differs from the config's colour, and the end alpha is the config's own: Out
        // towards alpha 0 runs from 1 to 0, the other direction towards alpha 1 from 0 to 1.
        start.setAlphaF(config->Play == TransitionConfigBaseSO::PlayType::Out ? 1.0F : 0.0F);
        _image->setProperty("color", start);
    }
    // Read after the start colour is set, so it serves both cases; without FromStart the fade goes
    // on from the colour now shown.
    const auto from = _image->property("color").value<QColor>();
    QPointer<QQuickItem> image = _image;
    const QColor to = config->Color;
    const QEasingCurve ease = config->Ease;
    _motion.Start(
        config->Duration, Engine::Ease::Linear, Engine::Clock::Scaled,
        [image, from, to, ease](float t) {
            if (image)
                image->setProperty(
                    "color", Animations::Blend(from, to, static_cast<float>(ease.valueForProgress(t))));
        },
        [this, onEnd = std::move(onTransitionEnd), hide = config->OnEndHideObject] {
            onEnd();
            if (hide && _gameObject)
                _gameObject->setVisible(false);
            emit playingChanged();
        });
    emit playingChanged();
}

} // namespace tamzo::UI

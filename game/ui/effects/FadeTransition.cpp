#include "game/ui/effects/FadeTransition.h"

#include "engine/core/Tween.h"

namespace tamzo::UI {

namespace {
QColor Mix(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(Engine::Lerp(a.redF(), b.redF(), t), Engine::Lerp(a.greenF(), b.greenF(), t),
        Engine::Lerp(a.blueF(), b.blueF(), t), Engine::Lerp(a.alphaF(), b.alphaF(), t));
}
} // namespace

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
        start.setAlphaF(config->Play == TransitionConfigBaseSO::PlayType::Out ? 1.0F : 0.0F);
        _image->setProperty("color", start);
    }
    const QColor from = _image->property("color").value<QColor>();
    QPointer<QQuickItem> image = _image;
    const QColor to = config->Color;
    const QEasingCurve ease = config->Ease;
    auto tween = Engine::Tween(config->Duration, Engine::Ease::Linear, [image, from, to, ease](float t) {
        if (image)
            image->setProperty("color", Mix(from, to, static_cast<float>(ease.valueForProgress(t))));
    });
    _motion.Play(
        std::move(tween), [this, onEnd = std::move(onTransitionEnd), hide = config->OnEndHideObject] {
            onEnd();
            if (hide && _gameObject)
                _gameObject->setVisible(false);
            emit playingChanged();
        });
    emit playingChanged();
}

} // namespace tamzo::UI

#include "game/ui/widgets/SlicedFillAnimator.h"

#include "engine/core/Tween.h"

namespace tamzo::UI {

void SlicedFillAnimator::SetAmount(float fill)
{
    if (!_image)
        return;
    QPointer<Engine::FilledImage> image = _image;
    const auto from = static_cast<float>(_image->FillAmount());
    _motion.Play(Engine::Tween(1.0, Engine::Ease::OutSine, [image, from, fill](float t) {
        if (image)
            image->SetFillAmount(Engine::Lerp(from, fill, t));
    }));
}

} // namespace tamzo::UI

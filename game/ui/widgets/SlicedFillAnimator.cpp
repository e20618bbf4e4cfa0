/*
 * Eases from the fill shown at the moment of the call, so a new target set midway carries on from
 * there without a jump back.
 */
#include "game/ui/widgets/SlicedFillAnimator.h"

#include "engine/core/Tween.h"

namespace tamzo::UI {

void SlicedFillAnimator::SetAmount(float fill)
{
    if (!_image)
        return;
    QPointer<Engine::FilledImage> image = _image;
    const auto from = static_cast<float>(_image->FillAmount());
    _motion.Start(
        1.0, Engine::Ease::OutSine, Engine::Clock::Scaled,
        [image, from, fill](float t) {
            if (image)
                image->SetFillAmount(Engine::Lerp(from, fill, t));
        },
        nullptr);
}

} // namespace tamzo::UI

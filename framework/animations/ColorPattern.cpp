/*
 * Blends an item's colour from its present value to that of the current state.
 */
#include "framework/animations/ColorPattern.h"

#include "framework/animations/ColorBlend.h"

namespace tamzo::Animations {

void ColorPattern::Initialize(QQuickItem* target, AdditionalSettings* settings)
{
    _target = target;
    SetSettings(settings);
    BindTo(target);
    Initialize();
}

void ColorPattern::Copy(const ColorPattern& pattern)
{
    // After this both patterns use the same states, so an edit to one shows in the other.
    TweenableFloatColors.Share(pattern.TweenableFloatColors);
    MovePattern::Copy(pattern);
}

void ColorPattern::PerformMove(bool isInstantly, std::function<void()> onComplete)
{
    const TweenableColor* state = TweenableFloatColors.At(CurrentStateId);
    if (state == nullptr || !_target)
        return;
    // Goes through the property name, so the target may be of any item type that has a "color"
    // property.
    const auto from = _target->property("color").value<QColor>();
    const QColor goal = state->Value;
    Tween(
        *state, isInstantly,
        [target = _target, from, goal](float t) {
            // Checked on each step, as the item can vanish during the tween.
            if (target)
                target->setProperty("color", Blend(from, goal, t));
        },
        std::move(onComplete));
}

} // namespace tamzo::Animations

/*
 * Fades an item from its present opacity to that of the current state.
 */
#include "framework/animations/CanvasGroupPattern.h"

#include "engine/core/Tween.h"

namespace tamzo::Animations {

void CanvasGroupPattern::Initialize(QQuickItem* target, AdditionalSettings* settings)
{
    _target = target;
    SetSettings(settings);
    BindTo(target);
    _startValue = target != nullptr ? static_cast<float>(target->opacity()) : 1.0F;
    Initialize();
}

void CanvasGroupPattern::Copy(const CanvasGroupPattern& pattern)
{
    // Shares the states with the source pattern instead of duplicating them.
    TweenableFloatPosition.Share(pattern.TweenableFloatPosition);
    MovePattern::Copy(pattern);
}

void CanvasGroupPattern::PerformMove(bool isInstantly, std::function<void()> onComplete)
{
    const TweenableFloat* state = TweenableFloatPosition.At(CurrentStateId);
    if (state == nullptr || !_target)
        return;
    // Read at the start of each move, so an interrupted fade goes on without a jump: from 0.4 to
    // 1.0, t = 0.5 gives 0.7.
    const auto from = static_cast<float>(_target->opacity());
    const float goal = state->Value;
    Tween(
        *state, isInstantly,
        [target = _target, from, goal](float t) {
            // The item may be destroyed while the tween runs.
            if (target)
                target->setOpacity(Engine::Lerp(from, goal, t));
        },
        std::move(onComplete));
}

} // namespace tamzo::Animations

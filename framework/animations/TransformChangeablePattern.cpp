/*
 * Turns a state that names a goal item into one tween of the target. Set-up stores the target and
 * settings, then PerformMove reads start and goal once and passes the base Tween a function that
 * writes the values between.
 */
#include "framework/animations/TransformChangeablePattern.h"

#include "framework/animations/TransformMotion.h"

namespace tamzo::Animations {

void TransformChangeablePattern::Initialize(QQuickItem* target, AdditionalSettings* settings)
{
    _target = target;
    SetSettings(settings);
    BindTo(target);
    // Goes last because a pattern that starts when created moves at once and needs the target,
    // settings and binding.
    Initialize();
}

void TransformChangeablePattern::Copy(const TransformChangeablePattern& pattern)
{
    // Both patterns now hold one array, so a state later added through either appears in both.
    MoveingPlatformPosition.Share(pattern.MoveingPlatformPosition);
    _operation = pattern._operation;
    MovePattern::Copy(pattern);
}

void TransformChangeablePattern::PerformMove(bool isInstantly, std::function<void()> onComplete)
{
    const TweenableTransform* state = MoveingPlatformPosition.At(CurrentStateId);
    const int operation = static_cast<int>(_operation);
    // Returning without calling onComplete leaves the sequence resting at this state.
    if (state == nullptr || !_target || !state->TransformToGo || !TransformMotion::IsKnown(operation))
        return;
    Engine::RectTransform transform(_target);
    // Starting from the present value lets a move that replaces another carry on from where the
    // target stands.
    const QVector3D from = TransformMotion::Read(operation, transform);
    // The goal item's local position stands for whatever is moved, as authored.
    const QPointF place = Engine::RectTransform(state->TransformToGo).LocalPosition();
    const QVector3D goal(static_cast<float>(place.x()), static_cast<float>(place.y()), 0.0F);
    Tween(
        *state, isInstantly, TransformMotion::Towards(_target, operation, from, goal), std::move(onComplete));
}

} // namespace tamzo::Animations

/*
 * Drives an item's place, rotation or scale to the current state's vector, with TransformMotion
 * reading and writing the chosen quantity.
 */
#include "framework/animations/LocalChangeablePattern.h"

#include "engine/core/Tween.h"
#include "framework/animations/TransformMotion.h"

namespace tamzo::Animations {

void LocalChangeablePattern::Initialize(QQuickItem* target, AdditionalSettings* settings)
{
    _target = target;
    SetSettings(settings);
    BindTo(target);
    // Taken before Initialize(), so that a first move already has its base.
    RefreshStartPosition();
    Initialize();
}

void LocalChangeablePattern::RefreshStartPosition()
{
    if (_target)
        _startLocalPosition = Engine::RectTransform(_target).LocalPosition();
}

void LocalChangeablePattern::Copy(const LocalChangeablePattern& pattern)
{
    MoveingPlatformPosition.Share(pattern.MoveingPlatformPosition);
    // The vectors mean nothing without their operation, so both are copied together.
    _operation = pattern._operation;
    MovePattern::Copy(pattern);
}

void LocalChangeablePattern::PerformMove(bool isInstantly, std::function<void()> onComplete)
{
    const TweenableVector* state = MoveingPlatformPosition.At(CurrentStateId);
    const int operation = static_cast<int>(_operation);
    if (state == nullptr || !_target || !TransformMotion::IsKnown(operation))
        return;
    Engine::RectTransform transform(_target);
    const QVector3D from = TransformMotion::Read(operation, transform);
    QVector3D goal = state->PositionToGoLocal;
    // Only moves are relative to the start: from (100, 50), a vector of (20, 0, 0) gives the goal
    // (120, 50, 0). As the base stays fixed, repeating a state does not add up. Rotations and
    // scales are used as authored.
    if (_operation == Operation::Move)
        goal += QVector3D(
            static_cast<float>(_startLocalPosition.x()), static_cast<float>(_startLocalPosition.y()), 0.0F);
    Tween(
        *state, isInstantly, TransformMotion::Towards(_target, operation, from, goal), std::move(onComplete));
}

} // namespace tamzo::Animations

/*
 * Owns a pattern that heads for other scene items and sets it up on the target, with no asset
 * involved.
 */
#include "framework/animations/TransformChangeableAnimation.h"

namespace tamzo::Animations {

TransformChangeableAnimation::TransformChangeableAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new TransformChangeablePattern(this))
{ }

void TransformChangeableAnimation::Copy(MovePattern* pattern)
{
    // Null is ignored; the qualified call bypasses the pattern's own Copy, which would share
    // states too.
    if (pattern != nullptr)
        _pattern->MovePattern::Copy(*pattern);
}

void TransformChangeableAnimation::OnCreated()
{
    _pattern->Initialize(_target, Settings());
}

} // namespace tamzo::Animations

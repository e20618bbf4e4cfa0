/*
 * Creates the pattern that moves, turns or scales, and binds it to the target on creation.
 */
#include "framework/animations/LocalChangeableAnimation.h"

namespace tamzo::Animations {

LocalChangeableAnimation::LocalChangeableAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new LocalChangeablePattern(this))
{ }

void LocalChangeableAnimation::Copy(MovePattern* pattern)
{
    CopySameKind(*_pattern, pattern);
}

void LocalChangeableAnimation::OnCreated()
{
    // Before Initialize, so the config's operation and states are already in place.
    CopyConfig(_useConfig, _patternConfig.data());
    _pattern->Initialize(_target, Settings());
}

} // namespace tamzo::Animations

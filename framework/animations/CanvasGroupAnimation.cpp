/*
 * Builds the fading pattern and, on creation, binds it to the target.
 */
#include "framework/animations/CanvasGroupAnimation.h"

namespace tamzo::Animations {

CanvasGroupAnimation::CanvasGroupAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new CanvasGroupPattern(this))
{ }

void CanvasGroupAnimation::Copy(MovePattern* pattern)
{
    CopySameKind(*_pattern, pattern);
}

void CanvasGroupAnimation::OnCreated()
{
    // Copied before Initialize, so the pattern starts with the config's states.
    CopyConfig(_useConfig, _patternConfig.data());
    _pattern->Initialize(_target, Settings());
}

} // namespace tamzo::Animations

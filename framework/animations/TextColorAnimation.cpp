/*
 * Owns a text-colouring pattern, fills it from a shared asset if asked, and sets it up on the
 * target label.
 */
#include "framework/animations/TextColorAnimation.h"

namespace tamzo::Animations {

TextColorAnimation::TextColorAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new TextColorPattern(this))
{ }

void TextColorAnimation::Copy(MovePattern* pattern)
{
    CopySameKind(*_pattern, pattern);
}

void TextColorAnimation::OnCreated()
{
    // Comes before set-up, which then sees the asset's modes and states.
    CopyConfig(_useConfig, _patternConfig.data());
    _pattern->Initialize(_target, Settings());
}

} // namespace tamzo::Animations

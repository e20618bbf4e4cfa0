/*
 * Creates the colouring pattern and binds it to the target on creation.
 */
#include "framework/animations/ImageAnimation.h"

namespace tamzo::Animations {

ImageAnimation::ImageAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new ImagePattern(this))
{ }

void ImageAnimation::Copy(MovePattern* pattern)
{
    CopySameKind(*_pattern, pattern);
}

void ImageAnimation::OnCreated()
{
    // Comes first so that Initialize sees the config's states.
    CopyConfig(_useConfig, _patternConfig.data());
    _pattern->Initialize(_target, Settings());
}

} // namespace tamzo::Animations

#include "framework/animations/ImageAnimation.h"

#include "engine/scene/SceneLog.h"

namespace tamzo::Animations {

ImageAnimation::ImageAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new ImagePattern(this))
{ }

void ImageAnimation::Copy(MovePattern* pattern)
{
    auto* same = qobject_cast<ImagePattern*>(pattern);
    if (same == nullptr) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1 can only take a pattern of its own kind")
                .arg(Engine::SceneLog::Describe(this)));
        return;
    }
    _pattern->Copy(*same);
}

void ImageAnimation::OnCreated()
{
    if (_useConfig) {
        if (_patternConfig)
            Copy(_patternConfig->Pattern);
        else
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1 uses a pattern asset but names none")
                    .arg(Engine::SceneLog::Describe(this)));
    }
    _pattern->Initialize(_target, Settings());
}

} // namespace tamzo::Animations

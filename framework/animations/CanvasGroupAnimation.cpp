#include "framework/animations/CanvasGroupAnimation.h"

#include "engine/scene/SceneLog.h"

namespace tamzo::Animations {

CanvasGroupAnimation::CanvasGroupAnimation(QObject* parent)
    : TweenableAnimation(parent)
    , _pattern(new CanvasGroupPattern(this))
{ }

void CanvasGroupAnimation::Copy(MovePattern* pattern)
{
    auto* same = qobject_cast<CanvasGroupPattern*>(pattern);
    if (same == nullptr) {
        Engine::SceneLog::Fault(this,
            QStringLiteral("%1 can only take a pattern of its own kind")
                .arg(Engine::SceneLog::Describe(this)));
        return;
    }
    _pattern->Copy(*same);
}

void CanvasGroupAnimation::OnCreated()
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

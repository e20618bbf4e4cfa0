/*
 * Drives whichever pattern the derived class returns from Pattern(), holding no playback state of
 * its own. The play calls differ only in the state they start from, and showing or hiding the item
 * plays or stops patterns set to run while enabled.
 */
#include "framework/animations/TweenableAnimation.h"

#include "engine/scene/SceneLog.h"

namespace tamzo::Animations {

TweenableAnimation::TweenableAnimation(QObject* parent)
    : Behaviour(parent)
    , _settings(new AdditionalSettings(this))
{ }

TweenableAnimation::~TweenableAnimation() = default;

void TweenableAnimation::FaultOtherKind()
{
    Engine::SceneLog::Fault(this,
        QStringLiteral("%1 can only take a pattern of its own kind").arg(Engine::SceneLog::Describe(this)));
}

void TweenableAnimation::FaultNoConfig()
{
    Engine::SceneLog::Fault(
        this, QStringLiteral("%1 uses a pattern asset but names none").arg(Engine::SceneLog::Describe(this)));
}

void TweenableAnimation::Play()
{
    auto* pattern = Pattern();
    pattern->SetState(0, pattern->Behaviour);
}

void TweenableAnimation::PlayFrom(int stateId)
{
    auto* pattern = Pattern();
    pattern->SetState(stateId, pattern->Behaviour);
}

void TweenableAnimation::PlayFromEnd()
{
    auto* pattern = Pattern();
    // With three states this starts at 2, and reversed play then goes on to 1 and 0. An empty
    // pattern gives -1.
    pattern->SetState(pattern->TweenableCount() - 1, pattern->Behaviour);
}

void TweenableAnimation::Replay()
{
    Stop();
    Play();
}

void TweenableAnimation::Stop()
{
    Pattern()->Stop();
}

void TweenableAnimation::Complete()
{
    // Ends the current move only: unless the behaviour is OneShort, its completion starts the next
    // state.
    Pattern()->Complete();
}

void TweenableAnimation::OnEnable()
{
    if (Pattern()->StartMode == MovePattern::PatternStartMode::WhileEnabled)
        Play();
}

void TweenableAnimation::OnDisable()
{
    const auto* pattern = Pattern();
    // A pattern that is not looping is left to finish while hidden.
    if (pattern->StartMode == MovePattern::PatternStartMode::WhileEnabled
        && pattern->Behaviour == MovePattern::PatternBehaviour::Loop)
        Stop();
}

} // namespace tamzo::Animations

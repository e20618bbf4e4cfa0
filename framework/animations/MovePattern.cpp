/*
 * Steps a pattern through its states by chaining moves: SetState starts one through PerformMove,
 * and its completion calls SetState for the neighbouring state. The derived class reads the goal
 * and hands it to Tween, which either finishes inside the call or runs on the shared Motion.
 * Running off the end wraps the state number, raises the settings' end event and, when looping,
 * begins another pass through Restart. The stepping flag separates these inner calls from outside
 * ones, and the pass frame shows whether a pass took any time.
 */
#include "framework/animations/MovePattern.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"

namespace tamzo::Animations {

MovePattern::MovePattern(QObject* parent)
    : QObject(parent)
{ }

MovePattern::~MovePattern() = default;

void MovePattern::Initialize()
{
    IsInitialized = true;
    // The ready flag must be set before this, since SetState refuses to move without it.
    if (StartMode == PatternStartMode::OnCreated)
        SetState(0);
}

void MovePattern::SetState(int positionId)
{
    SetState(positionId, Behaviour, false, nullptr);
}

void MovePattern::SetState(int positionId, std::function<void()> onStateEnd)
{
    SetState(positionId, Behaviour, false, std::move(onStateEnd));
}

void MovePattern::SetState(int positionId, PatternBehaviour stateMode)
{
    SetState(positionId, stateMode, false, nullptr);
}

void MovePattern::SetStateInstantly(int positionId)
{
    SetState(positionId, Behaviour, true, nullptr);
}

void MovePattern::SetState(
    int positionId, PatternBehaviour stateMode, bool isInstantly, std::function<void()> onStateEnd)
{
    auto& loop = Engine::FrameLoop::Current();
    // A call from outside the sequence begins a pass; the sequence's own steps continue it.
    if (!_stepping) {
        // An outside call also drops a pass still waiting for the next frame, so the old loop
        // cannot resume over it.
        _passFrame = loop.FrameCount();
        _nextPass.Dispose();
    }
    CurrentStateId = positionId;
    const int count = TweenableCount();
    // With three states, normal play runs off at 3 and wraps to 0, while reversed play runs off at
    // -1 and wraps to 2.
    const bool ranOff = PlayMode == PatternPlayMode::Normal ? CurrentStateId >= count : CurrentStateId < 0;
    if (ranOff) {
        CurrentStateId = PlayMode == PatternPlayMode::Normal ? 0 : count - 1;
        emit stateChanged();
        // An end handler may destroy this pattern, so members are touched afterwards only if the
        // pointer still holds.
        const QPointer<MovePattern> alive(this);
        if (_settings)
            _settings->InvokeAnimationEnd();
        if (!alive || stateMode != PatternBehaviour::Loop)
            return;
        // A pass that took no time waits for the next frame, so a loop of instant states cannot spin.
        if (_passFrame == loop.FrameCount())
            _nextPass = loop.NextFrame([this] { Restart(); });
        else
            Restart();
        return;
    }
    emit stateChanged();
    Stop();
    // Before set-up the state number is still stored and announced; only the move is withheld.
    if (!IsInitialized) {
        Engine::Log::Warning("PerformMove was called, but MovePattern wasn't initialized!");
        return;
    }
    // The next step keeps the mode this call was given, which may differ from Behaviour. Instant
    // states nest these completions, so each restores the flag value it found instead of clearing
    // it.
    PerformMove(isInstantly, [this, stateMode, onStateEnd = std::move(onStateEnd)] {
        const QPointer<MovePattern> alive(this);
        if (stateMode != PatternBehaviour::OneShort) {
            const bool wasStepping = _stepping;
            _stepping = true;
            SetState(
                PlayMode == PatternPlayMode::Normal ? CurrentStateId + 1 : CurrentStateId - 1, stateMode);
            if (alive)
                _stepping = wasStepping;
        }
        if (onStateEnd && alive)
            onStateEnd();
    });
}

// Begins another pass from the state number that the run-off has already wrapped, stamping the
// current frame as its start.
void MovePattern::Restart()
{
    _passFrame = Engine::FrameLoop::Current().FrameCount();
    const bool wasStepping = _stepping;
    _stepping = true;
    const QPointer<MovePattern> alive(this);
    SetState(CurrentStateId, PatternBehaviour::Loop);
    if (alive)
        _stepping = wasStepping;
}

void MovePattern::Stop()
{
    _move.Stop();
    _nextPass.Dispose();
}

void MovePattern::Complete()
{
    _move.Complete();
}

// Takes the three modes only; the current state, the settings and a running move stay as they are.
void MovePattern::Copy(const MovePattern& pattern)
{
    StartMode = pattern.StartMode;
    Behaviour = pattern.Behaviour;
    PlayMode = pattern.PlayMode;
    emit changed();
}

void MovePattern::BindTo(QObject* target)
{
    _move.BindTo(target);
}

void MovePattern::Tween(const TweenableValue& state, bool instantly, std::function<void(float)> apply,
    std::function<void()> onComplete)
{
    // Completing here makes the next state start within the same call: three states of duration 0
    // all run before the first SetState returns.
    if (instantly || state.Duration <= 0.0F) {
        apply(1.0F);
        onComplete();
        return;
    }
    const auto clock
        = _settings && _settings->IgnoreTimeScale ? Engine::Clock::Unscaled : Engine::Clock::Scaled;
    _move.Start(
        state.Duration, TweenableValue::CurveOf(state.Ease), clock, std::move(apply), std::move(onComplete));
}

} // namespace tamzo::Animations

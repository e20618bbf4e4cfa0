#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"
#include "framework/animations/AdditionalSettings.h"
#include "framework/animations/Motion.h"
#include "framework/animations/TweenableValue.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace tamzo::Animations {

/// A sequence of states and the rule that steps through them: from the target's current value to each
/// state's goal in turn, forwards or backwards, once, to the end or round and round, raising the
/// settings' end event whenever the sequence runs off its end.
///
/// A looping sequence whose states all take no time makes one pass a frame instead of spinning inside
/// one call.
class MovePattern : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MovePattern is the base of the patterns")
    Q_PROPERTY(tamzo::Animations::MovePattern::PatternStartMode startMode MEMBER StartMode NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::MovePattern::PatternBehaviour behaviour MEMBER Behaviour NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::MovePattern::PatternPlayMode playMode MEMBER PlayMode NOTIFY changed)
    Q_PROPERTY(int currentStateId READ StateId NOTIFY stateChanged)

public:
    enum class PatternStartMode
    {
        None,
        OnCreated,
        WhileEnabled
    };
    Q_ENUM(PatternStartMode)
    enum class PatternBehaviour
    {
        Loop,
        UntilEnd,
        OneShort
    };
    Q_ENUM(PatternBehaviour)
    enum class PatternPlayMode
    {
        Normal,
        Reversed
    };
    Q_ENUM(PatternPlayMode)

    explicit MovePattern(QObject* parent = nullptr);
    ~MovePattern() override;

    bool IsInitialized = false;
    PatternStartMode StartMode = PatternStartMode::None;
    PatternBehaviour Behaviour = PatternBehaviour::Loop;
    PatternPlayMode PlayMode = PatternPlayMode::Normal;
    int CurrentStateId = 0;

    [[nodiscard]] virtual int TweenableCount() const = 0;
    /// Marks the pattern ready; one that starts when created goes to its first state.
    virtual void Initialize();

    Q_INVOKABLE void SetState(int positionId);
    void SetState(int positionId, std::function<void()> onStateEnd);
    void SetState(int positionId, PatternBehaviour stateMode);
    Q_INVOKABLE void SetStateInstantly(int positionId);
    /// The stepping rule. `isInstantly` applies to the first move only; `onStateEnd` runs once, after that
    /// move, once the next one has started.
    void SetState(
        int positionId, PatternBehaviour stateMode, bool isInstantly, std::function<void()> onStateEnd);

    /// Cancels the running move where it is; nothing of its completion runs.
    Q_INVOKABLE void Stop();
    /// Ends the running move at its goal and runs its completion, as a natural end would.
    Q_INVOKABLE void Complete();
    [[nodiscard]] bool IsMoving() const { return _move.IsRunning(); }

    void Copy(const MovePattern& pattern);

    [[nodiscard]] int StateId() const { return CurrentStateId; }
    [[nodiscard]] AdditionalSettings* Settings() const { return _settings; }

signals:
    void changed();
    void stateChanged();

protected:
    /// Moves the target to the state `CurrentStateId`, then calls `onComplete`.
    virtual void PerformMove(bool isInstantly, std::function<void()> onComplete) = 0;

    void SetSettings(AdditionalSettings* settings) { _settings = settings; }
    /// Ends the running move when `target` is destroyed.
    void BindTo(QObject* target);
    /// One move towards `state`'s goal: `apply` gets the eased progress from 0 to 1. With no time to
    /// take, or `instantly`, it is applied and completed inside the call.
    void Tween(const TweenableValue& state, bool instantly, std::function<void(float)> apply,
        std::function<void()> onComplete);

private:
    void Restart();

    QPointer<AdditionalSettings> _settings;
    Motion _move;
    Engine::Subscription _nextPass;
    std::int64_t _passFrame = -1;
    bool _stepping = false;
};

} // namespace tamzo::Animations

#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

namespace tamzo::Animations {

/// One running tween with an end: the handle that animations keep of what they are doing now.
///
/// `apply` gets the eased progress from 0 to 1 every frame, and exactly 1 at the end; without one, the
/// motion is a wait. The end runs at
/// the end of the frame in which the tween finishes, outside the tween, so it may start another motion
/// on this very handle or stop it. Starting again, stopping, destroying the handle or destroying the
/// object it is bound to cancels the motion: its end never runs.
class Motion
{
public:
    Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;
    ~Motion() { Stop(); }

    void Start(double duration, Engine::Ease ease, Engine::Clock clock, std::function<void(float)> apply,
        std::function<void()> onEnd);
    /// Cancels the motion where it stands.
    void Stop();
    /// Jumps to the end now: applies 1 and runs the end, as a natural end would.
    void Complete();
    [[nodiscard]] bool IsRunning() const { return _running != nullptr; }
    /// Cancels the motion when `target` is destroyed (one target at a time).
    void BindTo(QObject* target);

private:
    struct Running
    {
        Engine::Task<void> task;
        std::function<void(float)> apply;
        std::function<void()> onEnd;
        Engine::Subscription finish;
    };
    void Finish(Running* running);

    std::unique_ptr<Running> _running;
    QMetaObject::Connection _binding;
};

} // namespace tamzo::Animations

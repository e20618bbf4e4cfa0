/*
 * Keeps the current motion in one heap record, which Start fills and Stop drops without running
 * its end. Complete and Finish first move the record out of the handle, so the end finds the
 * handle free for a new motion.
 */
#include "framework/animations/Motion.h"

namespace tamzo::Animations {

void Motion::Start(double duration, Engine::Ease ease, Engine::Clock clock, std::function<void(float)> apply,
    std::function<void()> onEnd)
{
    Stop();
    auto running = std::make_unique<Running>();
    Running* raw = running.get();
    raw->apply = std::move(apply);
    raw->onEnd = std::move(onEnd);
    _running = std::move(running);
    raw->task = Engine::Tween(
        duration, ease,
        [raw](float t) {
            if (raw->apply)
                raw->apply(t);
        },
        clock);
    raw->task.OnDone(
        [this, raw] { raw->finish = Engine::FrameLoop::Current().EndOfFrame([this, raw] { Finish(raw); }); });
}

void Motion::Stop()
{
    _running.reset();
}

void Motion::Complete()
{
    if (!_running)
        return;
    auto running = std::move(_running);
    // The record is a local by now, so a Stop called from apply cannot free it mid-call.
    if (running->apply)
        running->apply(1.0F);
    running->task = {};
    auto onEnd = std::move(running->onEnd);
    running.reset();
    if (onEnd)
        onEnd();
}

void Motion::Finish(Running* running)
{
    // The address tells runs apart: a finish booked by a replaced or stopped run does nothing.
    if (_running.get() != running)
        return;
    auto done = std::move(_running);
    done->task = {};
    auto onEnd = std::move(done->onEnd);
    done.reset();
    if (onEnd)
        onEnd();
}

void Motion::BindTo(QObject* target)
{
    // Dropping the old connection first keeps an earlier target's destruction from stopping this
    // motion; null just unbinds.
    QObject::disconnect(_binding);
    if (target != nullptr)
        _binding = QObject::connect(target, &QObject::destroyed, [this] { Stop(); });
}

} // namespace tamzo::Animations

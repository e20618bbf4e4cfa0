#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"

#include <functional>

namespace tamzo::UI {

/// The one running tween of a component, which a newer one replaces, with the work that follows it.
///
/// The work after the tween runs at the end of the frame in which the tween finished, outside the tween
/// itself, so it may start the next tween of the same motion (a blink's second half, a chain of steps).
/// A replaced or stopped motion never runs its work.
class Motion
{
public:
    void Play(Engine::Task<void> tween, std::function<void()> then = nullptr)
    {
        _life.Clear();
        ++_generation;
        Engine::Spawn(_life, Run(std::move(tween), std::move(then)));
    }
    void Stop()
    {
        _life.Clear();
        ++_generation;
        _running = false;
    }
    /// From the start of the tween until its following work has run.
    [[nodiscard]] bool IsRunning() const { return _running; }

private:
    Engine::Task<void> Run(Engine::Task<void> tween, std::function<void()> then)
    {
        _running = true;
        co_await tween;
        _life.Add(
            Engine::FrameLoop::Current().EndOfFrame([this, generation = _generation, then = std::move(then)] {
                if (generation != _generation)
                    return;
                _running = false;
                if (then)
                    then();
            }));
    }

    Engine::Lifetime _life;
    int _generation = 0;
    bool _running = false;
};

} // namespace tamzo::UI

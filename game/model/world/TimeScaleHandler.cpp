/*
 * Keeps one repeating timer matched to the clock's speed, replacing it at each speed change and
 * ending it with the given lifetime.
 */
#include "game/model/world/TimeScaleHandler.h"

#include "engine/core/FrameLoop.h"

namespace tamzo::Gameplay {

TimeScaleHandler::TimeScaleHandler(std::shared_ptr<Gameplay::World> world, Engine::Lifetime& destroy)
    : World(std::move(world))
    , _monoDestroyToken(destroy.Token())
{
    // Holds the subscription weakly, so the callback does nothing once this handler is gone.
    destroy.Add(Engine::Subscription([timer = std::weak_ptr<Engine::Subscription>(_timeDisposable)] {
        if (const auto running = timer.lock())
            running->Dispose();
    }));
}

void TimeScaleHandler::SetTimeScale(float scale)
{
    World->SetTimeScale(scale);
    _timeDisposable->Dispose();
    // The negated comparison also catches NaN, and the token check keeps a new timer from starting
    // after the lifetime has ended. At scale 2 the interval below is 0.5 seconds.
    if (!(scale > 0.0F) || _monoDestroyToken.expired())
        return;
    *_timeDisposable = Engine::FrameLoop::Current().Every(1.0 / static_cast<double>(scale),
        Engine::Clock::Scaled, [world = std::weak_ptr<Gameplay::World>(World)] {
            if (const auto alive = world.lock())
                alive->AddTime(1);
        });
}

} // namespace tamzo::Gameplay

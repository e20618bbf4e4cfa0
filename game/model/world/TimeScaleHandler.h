#pragma once

#include "engine/core/Lifetime.h"
#include "game/model/world/World.h"

#include <memory>

namespace tamzo::Gameplay {

class PanelsHandler;

/// Turns the clock's speed into a timer of the game's scaled time that moves the clock on one minute
/// per tick (`World::TimeScaleHandler`): at speed s, one minute every 1/s seconds.
class TimeScaleHandler
{
public:
    using PanelsHandler = Gameplay::PanelsHandler;

    /// No timer runs until the first `SetTimeScale`; none runs once `destroy` has ended.
    TimeScaleHandler(std::shared_ptr<Gameplay::World> world, Engine::Lifetime& destroy);
    TimeScaleHandler(const TimeScaleHandler&) = delete;
    TimeScaleHandler& operator=(const TimeScaleHandler&) = delete;

    /// The world this handler drives.
    std::shared_ptr<Gameplay::World> World;

    /// Stores the speed in the world and restarts the timer from zero (the part of a minute that had
    /// passed is lost); a speed of 0, or not a number, leaves the clock stopped.
    void SetTimeScale(float scale);

private:
    std::weak_ptr<void> _monoDestroyToken;
    std::shared_ptr<Engine::Subscription> _timeDisposable = std::make_shared<Engine::Subscription>();
};

} // namespace tamzo::Gameplay

/*
 * Starts a skill check, suspends the step until the callback reports, and returns the reported
 * result as its own.
 */
#include "game/simulation/actions/steps/SkillCheckConstructable.h"

#include "engine/core/Log.h"

#include <memory>

namespace tamzo::Gameplay {

void SkillCheckConstructable::Build(
    GameTriggersConstructor* constructor, SkillCheck* skillCheck, float radius, float timeInSeconds)
{
    SetConstructor(constructor);
    _skillCheck = skillCheck;
    _radius = radius;
    _timeInSeconds = timeInSeconds;
}

Engine::Task<bool> SkillCheckConstructable::Trigger()
{
    if (!_skillCheck) {
        Engine::Log::Warning("SkillCheckConstructable: no skill check to play");
        co_return false;
    }
    struct Answer
    {
        Engine::Completion Done;
        bool Result = false;
    };
    // Shared by the callback and this coroutine, so the answer lives as long as either still holds
    // it.
    auto answer = std::make_shared<Answer>();
    _skillCheck->Play(
        [answer](bool result) {
            // Stored before completion, because completing may resume the waiting coroutine, which
            // reads the result at once.
            answer->Result = result;
            answer->Done.Complete();
        },
        _radius, _timeInSeconds);
    co_await answer->Done;
    co_return answer->Result;
}

} // namespace tamzo::Gameplay

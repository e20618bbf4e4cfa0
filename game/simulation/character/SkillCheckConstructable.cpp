#include "game/simulation/character/SkillCheckConstructable.h"

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "game/simulation/character/SkillCheck.h"

namespace tamzo::Gameplay {

SkillCheckConstructable::~SkillCheckConstructable() = default;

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
    if (_task != nullptr) {
        Engine::Log::Warning(
            "SkillCheckConstructable: a run is still waiting for its answer; this one fails");
        co_return false;
    }
    if (_skillCheck.isNull()) {
        Engine::Log::Error("SkillCheckConstructable: no skill check to play");
        co_return false;
    }
    auto answer = std::make_shared<Answer>();
    _task = answer;
    // However the run ends (answered, or dropped with its sequence), the step is free again after it.
    struct Release
    {
        QPointer<SkillCheckConstructable> step;
        std::shared_ptr<Answer> answer;
        ~Release()
        {
            if (step && step->_task == answer)
                step->_task = nullptr;
        }
    } release {this, answer};
    // The answer belongs to the run: a run dropped meanwhile is answered by nobody.
    _skillCheck->Play(Engine::Callback<bool>(answer->life,
                          [raw = answer.get()](bool result) {
                              raw->result = result;
                              raw->done.Complete();
                          }),
        _radius, _timeInSeconds);
    co_await answer->done;
    co_return answer->result;
}

} // namespace tamzo::Gameplay

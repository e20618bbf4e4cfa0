/*
 * Build hands the step its constructor and event manager; Trigger finishes with true at once,
 * leaving the stored actions untouched.
 */
#include "game/activities/story/EventConstructable.h"

#include "game/activities/story/EventManager.h"

namespace tamzo::Gameplay {

void EventConstructable::Build(GameTriggersConstructor* constructor, EventManager* eventManager)
{
    SetConstructor(constructor);
    _eventManager = eventManager;
}

Engine::Task<bool> EventConstructable::Trigger()
{
    co_return true;
}

} // namespace tamzo::Gameplay

/*
 * Adds minutes to the world's time, or does nothing without a save or world.
 */
#include "game/simulation/actions/triggers/AddTimeTrigger.h"

namespace tamzo::MiniTriggers {

void AddTimeTrigger::Trigger(int minutes)
{
    if (_save && _save->World)
        _save->World->AddTime(minutes);
}

} // namespace tamzo::MiniTriggers

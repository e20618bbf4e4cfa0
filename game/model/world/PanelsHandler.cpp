/*
 * Keeps the clock at the speed most recently asked for, handing the top of the stack to the
 * time-scale handler after each successful push or pop.
 */
#include "game/model/world/PanelsHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/CrashJournal.h"

#include <string>

namespace tamzo::Gameplay {

void PanelsHandler::Add(float scale)
{
    _panels.push_back(scale);
    ApplyTop();
}

void PanelsHandler::Pop(std::string_view sender)
{
    if (_panels.empty()) {
        const std::string line
            = "PanelsHandler Pop called by " + std::string(sender) + " but collection is 0.";
        Engine::Log::Warning(line);
        Engine::CrashJournal::Report(line);
        return;
    }
    // Removes the newest entry, whoever pushed it: after pushes of 0 and 2, one pop brings back 0
    // and a second brings back 1.
    _panels.pop_back();
    ApplyTop();
}

void PanelsHandler::ApplyTop()
{
    _handler->SetTimeScale(_panels.empty() ? 1.0F : _panels.back());
}

} // namespace tamzo::Gameplay

#include "game/model/world/PanelsHandler.h"

#include "engine/core/Log.h"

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
        Engine::Log::Warning("PanelsHandler Pop called by " + std::string(sender) + " but collection is 0.");
        return;
    }
    _panels.pop_back();
    ApplyTop();
}

void PanelsHandler::ApplyTop()
{
    _handler->SetTimeScale(_panels.empty() ? 1.0F : _panels.back());
}

} // namespace tamzo::Gameplay

#pragma once

#include "game/model/world/TimeScaleHandler.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tamzo::Gameplay {

/// The stack of clock speeds that open panels ask for (`World::TimeScaleHandler::PanelsHandler`): a
/// panel pushes 0 when it opens and pops when it closes, searching pushes 2. The clock runs at the speed
/// on top, or at 1 when the stack is empty.
class PanelsHandler
{
public:
    explicit PanelsHandler(std::shared_ptr<TimeScaleHandler> handler)
        : _handler(std::move(handler))
    { }
    PanelsHandler(const PanelsHandler&) = delete;
    PanelsHandler& operator=(const PanelsHandler&) = delete;

    void Add(float scale);
    /// `sender` names the caller, for the warning about a pop with nothing pushed.
    void Pop(std::string_view sender);
    /// How many panels hold the clock now.
    [[nodiscard]] std::size_t Count() const { return _panels.size(); }

private:
    void ApplyTop();

    std::shared_ptr<TimeScaleHandler> _handler;
    std::vector<float> _panels;
};

} // namespace tamzo::Gameplay

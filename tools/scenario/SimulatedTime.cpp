/*
 * Replaces Qt's animation clock with a counter that moves only in `Step`.
 */
#include "tools/scenario/SimulatedTime.h"

#include "engine/core/FrameLoop.h"

#include <cmath>

namespace tamzo::Scenario {

SimulatedTime::SimulatedTime()
{
    install();
}

SimulatedTime::~SimulatedTime()
{
    uninstall();
}

qint64 SimulatedTime::elapsed() const
{
    return static_cast<qint64>(std::llround(_seconds * 1000.0));
}

void SimulatedTime::Step()
{
    // Time moves first, because `advance` makes Qt read `elapsed`.
    _seconds += FRAME;
    advance();
    Engine::FrameLoop::Current().Advance(FRAME);
}

} // namespace tamzo::Scenario

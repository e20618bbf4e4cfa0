#include "game/model/config/StudySO.h"

#include <cmath>

namespace tamzo::GameData {
namespace {

// How many steps of `share` fill a whole; 0 for a share that never fills it.
int StepsToFill(float share)
{
    return share > 0.0F ? static_cast<int>(std::ceil(1.0F / share)) : 0;
}

} // namespace

int StudySO::Action::MaxProgress() const
{
    return StepsToFill(Progress);
}

int StudySO::SkipsMax() const
{
    return StepsToFill(SkipsProgress);
}

} // namespace tamzo::GameData

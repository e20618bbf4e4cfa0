#include "engine/core/Random.h"

namespace tamzo::Engine {

Random& Random::Shared()
{
    static Random random;
    return random;
}

float Random::Range(float a, float b)
{
    if (a == b)
        return a;
    if (b < a)
        std::swap(a, b);
    // 2^24 steps cover every float in a unit interval at single precision, and reach both ends.
    constexpr std::uint64_t steps = 1ULL << 24;
    const auto step = std::uniform_int_distribution<std::uint64_t>(0, steps)(_engine);
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    return a + (b - a) * t;
}

int Random::Range(int a, int b)
{
    if (b <= a)
        return a;
    return std::uniform_int_distribution<int>(a, b - 1)(_engine);
}

} // namespace tamzo::Engine

#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace tamzo::Engine {

/// The one random source of the game. The same seed and the same input give the same game.
class Random
{
public:
    static Random& Shared();

    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    /// A float between `a` and `b`, both ends included.
    float Range(float a, float b);
    /// An integer from `a` up to but excluding `b`; `a` when the two are equal.
    int Range(int a, int b);
    /// A float in 0..1, both ends included.
    float Value() { return Range(0.0F, 1.0F); }

    template <typename T> void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::mt19937_64 _engine {0x5EED};
};

} // namespace tamzo::Engine

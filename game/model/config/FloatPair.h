#pragma once

namespace tamzo::GameData {

/// Two floats: a range with both ends included, or a point on a map.
struct FloatPair
{
    float x = 0.0F;
    float y = 0.0F;

    bool operator==(const FloatPair&) const = default;

    template <typename V> void Fields(V& v)
    {
        v("x", x);
        v("y", y);
    }
};

} // namespace tamzo::GameData

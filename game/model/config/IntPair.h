#pragma once

namespace tamzo::GameData {

/// Two integers: a range (lower bound included, upper bound excluded when drawn) or two counts.
struct IntPair
{
    int x = 0;
    int y = 0;

    bool operator==(const IntPair&) const = default;

    template <typename V> void Fields(V& v)
    {
        v("x", x);
        v("y", y);
    }
};

} // namespace tamzo::GameData

#pragma once

namespace tamzo::GameData {

/// A colour of content: red, green, blue and opacity, each from 0 to 1.
struct Color
{
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;

    bool operator==(const Color&) const = default;

    template <typename V> void Fields(V& v)
    {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

} // namespace tamzo::GameData

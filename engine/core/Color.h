#pragma once

namespace tamzo::Engine {

/// A colour of four floats, each normally in 0..1 (alpha 1 is opaque).
struct Color
{
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;

    friend bool operator==(const Color&, const Color&) = default;

    template <typename V> void Fields(V& v)
    {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

} // namespace tamzo::Engine

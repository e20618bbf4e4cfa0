#pragma once

#include "game/model/character/IDestination.h"

#include <algorithm>

namespace tamzo::Gameplay {

/// A trash can: how full it is, 0 to 1.
class DurabilityDestination : public IDestination
{
public:
    DurabilityDestination() = default;
    explicit DurabilityDestination(float durability) { SetDurability(durability); }

    [[nodiscard]] float Durability() const { return _durability; }
    void SetDurability(float value) { _durability = std::clamp(value, 0.0F, 1.0F); }

    template <typename V> void Fields(V& v)
    {
        // A read value goes through the setter, so a stored fill outside 0..1 loads clamped.
        float durability = _durability;
        v("Durability", durability);
        if (durability != _durability)
            SetDurability(durability);
    }

private:
    float _durability = 0.0F;
};

} // namespace tamzo::Gameplay

#pragma once

#include "game/model/character/HomeDestination.h"

namespace tamzo::Gameplay {

/// A hotel room: a place to live that is paid by the day or bought for good.
class HotelDestination : public HomeDestination
{
public:
    /// -1 bought for good, above 0 paid days left, 0 not paid.
    int UnlockedDays = 0;

    [[nodiscard]] bool IsUnlockedForever() const { return UnlockedDays == -1; }

    template <typename V> void Fields(V& v)
    {
        // The class's own member comes before those it inherits.
        v("UnlockedDays", UnlockedDays);
        HomeDestination::Fields(v);
    }
};

} // namespace tamzo::Gameplay

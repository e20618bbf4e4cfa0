#pragma once

#include "game/model/character/IDestination.h"
#include "game/model/character/ItemData.h"

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

/// A place to live: the shower's cooldown and a storage of items.
class HomeDestination : public IDestination
{
public:
    /// Days until the shower can be used again.
    int BathReloadDays = 0;
    /// Items kept at home; nothing puts items here yet, so it is stored and loaded empty.
    std::vector<std::shared_ptr<ItemData>> Storage;

    template <typename V> void Fields(V& v)
    {
        v("BathReloadDays", BathReloadDays);
        v("Storage", Storage);
    }
};

} // namespace tamzo::Gameplay

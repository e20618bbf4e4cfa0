#pragma once

#include "game/model/character/ItemData.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/ItemSO.h"

#include <QtCore/QObject>

#include <memory>
#include <vector>

namespace tamzo::GameData {

/// The item catalogue: an entry for every kind of item.
class ItemsDictSO
{
    Q_GADGET

public:
    Dictionary<ItemSO::ItemType, ItemSO> Items;

    /// The catalogue entry of a kind, or none.
    [[nodiscard]] const ItemSO* Find(ItemSO::ItemType type) const
    {
        const auto found = Items.find(type);
        return found == Items.end() ? nullptr : &found->second;
    }

    /// The modifier of the items that still work (or never wear): the best single value, or the sum of the
    /// stacking ones when that is larger. A stack counts once.
    [[nodiscard]] float GetModificatorValue(const std::vector<std::shared_ptr<Gameplay::ItemData>>& items,
        ItemSO::ModificatorType modificator) const;

    /// True when every kind of item has its entry.
    [[nodiscard]] bool IsDictionaryComplete() const;

    template <typename V> void Fields(V& v) { v("Items", Items); }
};

} // namespace tamzo::GameData

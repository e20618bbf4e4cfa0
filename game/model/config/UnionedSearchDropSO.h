#pragma once

#include "game/model/config/SearchDropSO.h"

#include <QtCore/QObject>

#include <optional>

namespace tamzo::GameData {

/// A drop table merged with a second one, named by its key in the same dictionary.
/// Rows of the second table whose item this one already has are not added again.
class UnionedSearchDropSO : public SearchDropSO
{
    Q_GADGET

public:
    [[nodiscard]] float TotalWeight() const override;
    /// Built anew at each read: this table's rows, then those of the united one that are not here yet.
    [[nodiscard]] Dictionary<ItemSO::ItemType, Drop> Drops() const override;

    /// The key of the united table as written; none when the content names none.
    [[nodiscard]] std::optional<DropType> UnionWithDropKey() const { return _unionWithDropKey; }
    /// The united table, once the library has resolved the key; none before.
    [[nodiscard]] const SearchDropSO* UnionWithDrop() const { return _unionWithDrop; }
    void SetUnionWithDrop(const SearchDropSO* drop) { _unionWithDrop = drop; }

    template <typename V> void Fields(V& v)
    {
        SearchDropSO::Fields(v);
        v("UnionWithDrop", _unionWithDropKey);
    }

private:
    std::optional<DropType> _unionWithDropKey;
    const SearchDropSO* _unionWithDrop = nullptr;
};

} // namespace tamzo::GameData

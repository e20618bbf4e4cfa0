#pragma once

#include "engine/core/Vector2Int.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/FloatPair.h"
#include "game/model/config/ItemSO.h"

#include <QtCore/QObject>

#include <string>

namespace tamzo::GameData {

/// A search drop table: what a trash pile or a search can yield, each row weighted by its chance.
class SearchDropSO
{
    Q_GADGET

public:
    enum class DropType
    {
        Ridezizoraviv = 0,
        Koltsevaya,
        DarozEriDezuro,
        QuestBrassKnuckles,
    };
    Q_ENUM(DropType)

    /// The chance that a search yields one more drop.
    static constexpr float DROP_MULTIPLE_CHANCE = 0.5F;

    struct Drop
    {
        /// The row's weight, 0 to 1.
        float Chance = 0.5F;
        Engine::Vector2Int Count {1, 1};
        FloatPair Durability {0.1F, 0.5F};

        template <typename V> void Fields(V& v)
        {
            v("Chance", Chance);
            v("Count", Count);
            v("Durability", Durability);
        }
    };

    SearchDropSO() = default;
    SearchDropSO(const SearchDropSO&) = default;
    SearchDropSO& operator=(const SearchDropSO&) = default;
    virtual ~SearchDropSO() = default;

    /// 1 to 3.
    int DropCountMax = 0;
    /// The table's name in logs, given by the library that loads it (its key).
    std::string AssetName;

    [[nodiscard]] virtual float TotalWeight() const;
    /// The rows, in their order.
    [[nodiscard]] virtual Dictionary<ItemSO::ItemType, Drop> Drops() const { return _drops; }
    /// An item drawn by weight; `Knife` when no row is drawn.
    [[nodiscard]] ItemSO::ItemType GetRandomItem() const;
    /// Logs the total and each row's share of it.
    void DebugLogChances() const;

    template <typename V> void Fields(V& v)
    {
        v("DropCountMax", DropCountMax);
        v("_drops", _drops);
    }

private:
    Dictionary<ItemSO::ItemType, Drop> _drops;
};

} // namespace tamzo::GameData

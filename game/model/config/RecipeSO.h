#pragma once

#include "game/model/config/AudioLibraryKeys.h"
#include "game/model/config/ItemContainer.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// A crafting recipe: the result, its materials and how hard it is to make.
class RecipeSO
{
    Q_GADGET

public:
    enum class RecipeType
    {
        Bichroll = 0,
        DidAdorirL2,
        DidAdorirL3,
        GopScanerL1,
        GopScanerL2,
        ShavertoolL2,
        ShavertoolL3,
        SleepingSetL1,
        SleepingSetL2,
        SleepingSetL3,
        ThreeRings,
    };
    Q_ENUM(RecipeType)

    /// The result.
    ItemContainer Item;
    std::vector<ItemContainer> Materials;
    AudioLibrarySounds Sound = AudioLibrarySounds::Repair;
    /// 0 to 1.
    float Difficulty = 0.5F;
    bool UnlockedByDefault = false;

    /// Fewer than five materials, as the crafting screen has room for.
    [[nodiscard]] bool IsSizeLimit() const { return Materials.size() < 5; }

    template <typename V> void Fields(V& v)
    {
        v("Item", Item);
        v("Materials", Materials);
        v("Sound", Sound);
        v("Difficulty", Difficulty);
        v("UnlockedByDefault", UnlockedByDefault);
    }
};

} // namespace tamzo::GameData

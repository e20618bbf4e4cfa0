#pragma once

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A crafting recipe.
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
};

} // namespace tamzo::GameData

/*
 * Maps item rarity keys to a name and colour, and hands the whole map to a visitor as one field.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/ItemSO.h"
#include "game/model/config/Rarity.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every rarity.
class RarityDictSO
{
    Q_GADGET

public:
    Dictionary<ItemSO::RariryType, GameData::Rarity> Raritys;

    template <typename V> void Fields(V& v) { v("Raritys", Raritys); }
};

} // namespace tamzo::GameData

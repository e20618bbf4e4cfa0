/*
 * Looks up an effect's settings by its type; the keys are unique, so an effect has at most one
 * entry.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/PlayerEffectSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every timed effect.
class EffectsDictSO
{
    Q_GADGET

public:
    Dictionary<PlayerEffectSO::EffectType, PlayerEffectSO> Effects;

    template <typename V> void Fields(V& v) { v("Effects", Effects); }
};

} // namespace tamzo::GameData

/*
 * Maps each configured play mode to its settings; nothing here guarantees an entry for every mode,
 * so lookups can miss.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/PlayModeSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every play mode.
class PlayModesDictSO
{
    Q_GADGET

public:
    Dictionary<PlayModeSO::PlayMode, PlayModeSO> PlayModes;

    template <typename V> void Fields(V& v) { v("PlayModes", PlayModes); }
};

} // namespace tamzo::GameData

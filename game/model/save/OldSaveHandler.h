#pragma once

#include "game/model/save/OldSaveManager.h"
#include "game/model/save/SlotSave.h"

#include <memory>

namespace tamzo::Save {

/// Converts the slots that the game's previous version stored on this device into the current format,
/// before the save manager loads them. The character's name, story, difficulty, play mode, money,
/// season, education and level are kept; everything else starts anew.
class OldSaveHandler
{
public:
    /// Looks at every slot's device record and rewrites each one of the previous version in the current
    /// format, marking it as not yet uploaded so that the device copy wins and reaches the cloud.
    static void HandleSaveData();
    /// The current slot made of a record of the previous version. A failure half-way is logged and the
    /// slot is returned as far as it was filled.
    [[nodiscard]] static std::shared_ptr<SlotSave> HandleGameDataOldSave(
        int slot, const Legacy::OldSaveManager::Save& legacySave);
};

} // namespace tamzo::Save

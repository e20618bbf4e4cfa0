#include "game/model/save/SaveGameOnExit.h"

#include "framework/save/SaveManager.h"

namespace tamzo::Save {

void SaveGameOnExit::OnApplicationPause(bool pauseStatus)
{
    if (pauseStatus)
        Save();
}

void SaveGameOnExit::OnApplicationQuit()
{
    Save();
}

void SaveGameOnExit::Save() const
{
    // Before the first load has completed there is nothing of the player's to save.
    if (_saveManager == nullptr || !_saveManager->Initialization.IsInitialized())
        return;
    _saveManager->SaveSlot(_saveManager->ActiveGame());
}

} // namespace tamzo::Save

/*
 * Saves the settings when the application pauses or quits; both events go through `Save`, which
 * does nothing without an initialized save manager.
 */
#include "game/model/save/SaveSettingsOnExit.h"

#include "framework/save/SaveManager.h"

namespace tamzo::Save {

void SaveSettingsOnExit::OnApplicationPause(bool pauseStatus)
{
    if (pauseStatus)
        Save();
}

void SaveSettingsOnExit::OnApplicationQuit()
{
    Save();
}

void SaveSettingsOnExit::Save() const
{
    if (_saveManager == nullptr || !_saveManager->Initialization.IsInitialized())
        return;
    _saveManager->SaveSettings();
}

} // namespace tamzo::Save

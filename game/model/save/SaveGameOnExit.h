#pragma once

namespace tamzo::Save {

class SaveManager;

/// Saves the game being played when the application is paused or quits. It belongs to the game scene,
/// whose host forwards the application's pause and quit to it.
class SaveGameOnExit
{
public:
    /// The save manager, given by the scene's scope; not owned. Nothing is saved without one.
    SaveManager* _saveManager = nullptr;

    /// Saves on a pause, never on the resume.
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();

private:
    void Save() const;
};

} // namespace tamzo::Save

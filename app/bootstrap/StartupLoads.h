#pragma once

#include "engine/platform/audio/AudioManager.h"

#include <memory>

namespace tamzo::GameData {
class ContentLibrary;
}

namespace tamzo::GameBehaviour {

/// What the global scope needs before the first scene and is slow to get: the content's files and the
/// sound device. The program begins both on worker threads while the window's scene is still being made;
/// the global scope takes each when it configures, waiting only for what is not done yet. A scope that
/// finds nothing begun (a test's) reads and opens them itself. The machine's font configuration is read
/// beside them, for the first text that the scene lays out.
class StartupLoads
{
public:
    /// Begins whatever is not already begun and waiting to be taken.
    static void Begin();
    /// The content, its faults logged; read from the present content folder.
    static std::shared_ptr<const GameData::ContentLibrary> TakeContent();
    /// The sound device of this machine, or a silent one.
    static Engine::AudioManager::Device TakeSoundDevice();
};

} // namespace tamzo::GameBehaviour

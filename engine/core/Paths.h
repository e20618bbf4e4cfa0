#pragma once

#include <filesystem>

namespace tamzo::Engine {

/// Where the game finds its content and keeps its data.
///
/// Content: `DOORSTEP_CONTENT_DIR`, else `<program dir>/../share/doorstep/content` when present, else the
/// source tree's `content/`. Data: `DOORSTEP_DATA_DIR`, else `$XDG_DATA_HOME/doorstep`, else
/// `~/.local/share/doorstep`. Nothing here creates a folder.
class Paths
{
public:
    static std::filesystem::path ContentRoot();
    static std::filesystem::path DataDir();
    /// The folder of the running program, or the empty path when it cannot be told.
    static std::filesystem::path ProgramDir();
    /// The repository the program was built from; holds `content/` and `config/` in a developer's tree.
    static std::filesystem::path SourceDir();
};

} // namespace tamzo::Engine

#pragma once

#include "engine/core/Preferences.h"
#include "engine/platform/AnalyticsJournal.h"
#include "engine/platform/CrashJournal.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tamzo::Engine {

/// What stands in for a phone's services, opened together at start and installed for the process:
/// the application settings, the preferences store (which keeps a second instance out), and the crash
/// and analytics journals of the data folder.
class PlatformServices
{
public:
    /// Reads the settings and opens the data folder (`Paths::DataDir()` when `dataDir` is empty). On a
    /// fault answers nothing and puts one line naming the cause in `error`; the program shows it and ends.
    static std::unique_ptr<PlatformServices> Open(
        std::string& error, const std::filesystem::path& dataDir = {});
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    [[nodiscard]] const std::filesystem::path& DataDir() const { return _dataDir; }
    [[nodiscard]] Preferences& Prefs() { return *_preferences; }

private:
    PlatformServices() = default;

    std::filesystem::path _dataDir;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<Preferences::Scope> _preferencesScope;
    std::unique_ptr<CrashJournal> _crashJournal;
    std::unique_ptr<AnalyticsJournal> _analyticsJournal;
};

} // namespace tamzo::Engine

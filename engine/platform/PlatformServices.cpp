/*
 * Opens the process's services in order of dependence and takes them down in reverse. A failed
 * load of settings or preferences returns null before anything is installed.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Paths.h"

namespace tamzo::Engine {

std::unique_ptr<PlatformServices> PlatformServices::Open(
    std::string& error, const std::filesystem::path& dataDir)
{
    auto settings = AppSettings::Load(error);
    if (!settings)
        return nullptr;
    auto services = std::unique_ptr<PlatformServices>(new PlatformServices());
    services->_dataDir = dataDir.empty() ? Paths::DataDir() : dataDir;
    services->_preferences = Preferences::Open(services->_dataDir, error);
    if (!services->_preferences)
        return nullptr;
    // Installed only once the preferences are open, the last step here that can make Open return
    // null.
    AppSettings::Install(std::move(*settings));
    services->_preferencesScope = std::make_unique<Preferences::Scope>(*services->_preferences);
    services->_crashJournal = std::make_unique<CrashJournal>(services->_dataDir);
    services->_analyticsJournal = std::make_unique<AnalyticsJournal>(services->_dataDir);
    return services;
}

PlatformServices::~PlatformServices()
{
    // Journals first: they may still hear the last lines of the shutdown.
    _analyticsJournal.reset();
    _crashJournal.reset();
    // The scope was built on a reference to the store, so it goes before the store does.
    _preferencesScope.reset();
    _preferences.reset();
}

} // namespace tamzo::Engine

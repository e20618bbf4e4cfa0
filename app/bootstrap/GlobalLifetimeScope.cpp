/*
 * Builds the objects that outlive single scenes and hands them to the root container. `Configure`
 * makes the event source and the signal handler first, then audio, content and the managers,
 * because `RegisterManagers` hooks the cloud's wait into `_events`. At run time `itemChange` keeps
 * the events on the current window, and a quit signal takes the same path as a closed window.
 * Callbacks that reach the saves or the cloud hold weak pointers, so they do not prolong either
 * one's life.
 */
#include "app/bootstrap/GlobalLifetimeScope.h"

#include "app/bootstrap/ApplicationEvents.h"
#include "app/bootstrap/QuitSignals.h"
#include "app/bootstrap/StartupLoads.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Paths.h"
#include "engine/platform/audio/AudioManager.h"
#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/FirebaseServices.h"
#include "framework/services/ServicesManager.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/OfferContent.h"
#include "game/model/save/OldSaveHandler.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "game/ui/audio/AudioLibrary.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace tamzo::GameBehaviour {

namespace {
// Matches the slot numbers 0 to 3 that the game scene reads.
constexpr int SLOTS = 4;
} // namespace

GlobalLifetimeScope::GlobalLifetimeScope(QQuickItem* parent)
    : LifetimeScope(parent)
{ }

GlobalLifetimeScope::~GlobalLifetimeScope() = default;

void GlobalLifetimeScope::Configure(Engine::Container& container)
{
    _events = std::make_shared<ApplicationEvents>();
    // The window may still be null here; `itemChange` passes on the real one once the item enters
    // a window.
    _events->Watch(window());
    _signals = std::make_unique<QuitSignals>([this] { QuitFromSignal(); });
    // Registered as a bare pointer while `_events` keeps the ownership, so the object must live as
    // long as the container hands it out.
    container.RegisterObject(_events.get());
    RegisterAudio(container);
    RegisterContent(container);
    RegisterManagers(container);
}

void GlobalLifetimeScope::RegisterAudio(Engine::Container& container)
{
    // Without a sound card the manager says so once and the game runs silent.
    auto audio = std::make_shared<Engine::AudioManager>(StartupLoads::TakeSoundDevice());
    // The sounds are loaded before the move below, which empties the local pointer.
    Audio::AudioLibrary::LoadAll(*audio, Engine::Paths::ContentRoot() / "sounds");
    container.RegisterInstance<Engine::AudioManager>(std::move(audio));
}

void GlobalLifetimeScope::RegisterContent(Engine::Container& container)
{
    auto library = StartupLoads::TakeContent();
    GameData::OfferContent(container, *library);
    // The cast only removes `const` to fit the registration; it shares ownership with `library`
    // and copies no content.
    container.RegisterInstance<GameData::ContentLibrary>(
        std::const_pointer_cast<GameData::ContentLibrary>(library));
}

void GlobalLifetimeScope::RegisterManagers(Engine::Container& container)
{
    const auto& settings = Engine::AppSettings::Current();

    auto analytics = std::make_shared<Analytics::AnalyticsManager>();
    analytics->Initialize();

    auto ads = std::make_shared<Ads::AdManager>();
    ads->Initialize(settings.AdKey);

    auto localization = std::make_shared<Localization::LocalizationManager>();
    localization->Initialize();

    _cloud = std::make_shared<GameServices::FirebaseServices>();
    auto services = std::make_shared<GameServices::ServicesManager>(_cloud);

    auto saves
        = std::make_shared<Save::SaveManager>(services, Save::SaveManager::SaveType::CloudAndLocal, SLOTS);
    // The first answer of the account, whatever it is, lets the saves load: converted first, then read
    // from the cloud or the device. Later answers (a sign-out, a sign-in) find this already gone.
    services->Service->Initialization().AddAction(
        _lifetime.Guard(std::function<void(bool)>([weak = std::weak_ptr(saves)](bool) {
            // Conversion comes before `Initialize`, which would otherwise load the saves without
            // the converted slots.
            Save::OldSaveHandler::HandleSaveData();
            if (auto manager = weak.lock())
                manager->Initialize<Save::SlotSave, Save::UserData>();
        })));
    _cloud->WebClientID = settings.WebClientId;
    _events->SetQuitWait([cloud = std::weak_ptr(_cloud)](double seconds) {
        const auto service = cloud.lock();
        // With the cloud service gone there is nothing left to write, so this counts as written in
        // time.
        return service == nullptr || service->WaitForWrites(seconds);
    });
    // Comes after the load listener, the client ID and the quit wait are set, since an answer may
    // follow from here on.
    services->Initialize();

    container.RegisterInstance<GameServices::ServicesManager>(std::move(services));
    container.RegisterInstance<Ads::AdManager>(std::move(ads));
    container.RegisterInstance<Analytics::AnalyticsManager>(std::move(analytics));
    container.RegisterInstance<Localization::LocalizationManager>(std::move(localization));
    container.RegisterInstance<Save::SaveManager>(std::move(saves));
}

} // namespace tamzo::GameBehaviour

namespace tamzo::GameBehaviour {

void GlobalLifetimeScope::itemChange(ItemChange change, const ItemChangeData& value)
{
    LifetimeScope::itemChange(change, value);
    // `_events` is null until `Configure` has run, and a change before that is picked up there
    // through `window()`. Leaving a window passes null, which stops the watching.
    if (change == ItemSceneChange && _events)
        _events->Watch(value.window);
}

void GlobalLifetimeScope::QuitFromSignal()
{
    // As if the player closed the window; without one, the same saves and wait, then the end.
    if (auto* shown = window(); shown != nullptr && shown->isVisible()) {
        // Closing sends the window a close event; the filter in `ApplicationEvents` catches it and
        // runs `Quit`, so calling that here as well is not needed.
        shown->close();
        return;
    }
    // Blocks while the cloud finishes its writes, so it has to come before the event loop is told
    // to end.
    _events->Quit();
    QCoreApplication::quit();
}

} // namespace tamzo::GameBehaviour

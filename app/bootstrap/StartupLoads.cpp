#include "app/bootstrap/StartupLoads.h"

#include "engine/core/Paths.h"
#include "game/model/config/ContentLibrary.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <future>

namespace tamzo::GameBehaviour {

namespace {
using Engine::AudioManager;

struct Pending
{
    std::filesystem::path contentRoot;
    std::future<std::shared_ptr<const GameData::ContentLibrary>> content;
    std::future<AudioManager::Device> device;
    std::future<void> fonts;
};

// Begun and taken on the main thread only; the workers touch nothing but what they make.
Pending& State()
{
    static Pending pending;
    return pending;
}
} // namespace

void StartupLoads::Begin()
{
    auto& pending = State();
    if (!pending.content.valid()) {
        pending.contentRoot = Engine::Paths::ContentRoot();
        pending.content = std::async(std::launch::async,
            [root = pending.contentRoot] { return GameData::ContentLibrary::Read(root); });
    }
    // The first text laid out reads the machine's font configuration, a few milliseconds of files, on
    // the main thread; read here first, it is found read. The library keeps one configuration for the
    // process and takes whichever reading ends first, so the two never clash.
    if (!pending.fonts.valid())
        pending.fonts = std::async(std::launch::async, [] { FcInit(); });
    if (!pending.device.valid()) {
        pending.device = std::async(
            std::launch::async, [] { return AudioManager::Device::Open(AudioManager::Output::Device); });
    }
}

std::shared_ptr<const GameData::ContentLibrary> StartupLoads::TakeContent()
{
    auto& pending = State();
    const auto root = Engine::Paths::ContentRoot();
    std::shared_ptr<const GameData::ContentLibrary> library;
    if (pending.content.valid()) {
        library = pending.content.get();
        // Read from a folder that is no longer the content's (a test moved it): read again.
        if (pending.contentRoot != root)
            library = nullptr;
    }
    if (library == nullptr)
        library = GameData::ContentLibrary::Read(root);
    library->LogErrors();
    return library;
}

AudioManager::Device StartupLoads::TakeSoundDevice()
{
    auto& pending = State();
    return pending.device.valid() ? pending.device.get()
                                  : AudioManager::Device::Open(AudioManager::Output::Device);
}

} // namespace tamzo::GameBehaviour

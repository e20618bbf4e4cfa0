#include "tools/scenario/ISlotStore.h"

#include "app/bootstrap/GlobalLifetimeScope.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "framework/save/EncryptionManager.h"
#include "framework/save/SaveManager.h"
#include "framework/scenes/ScenesLoader.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace tamzo::Scenario {

namespace {
/// Stores slots as the game stores them on the device (the encrypted JSON under "save" + slot), and reads
/// the slot being played from the running game's save manager.
class SlotStore final : public ISlotStore
{
public:
    std::string Store(const Engine::Json& slot) override
    {
        const auto number = slot.find("Slot");
        if (!slot.is_object() || number == slot.end() || !number->is_number_integer() || number->get<int>() < 0
            || number->get<int>() > 3)
            return "a slot's JSON names its slot, 0 to 3, in \"Slot\"";
        // The settings hold the record cipher's pair; the game reads the same ones when it starts.
        std::string error;
        auto settings = Engine::AppSettings::Load(error);
        if (!settings)
            return error;
        Engine::AppSettings::Install(std::move(*settings));
        auto preferences = Engine::Preferences::Open(Engine::Paths::DataDir(), error);
        if (!preferences)
            return error;
        const auto key = std::string(Save::SaveManager::SAVE_NAME) + std::to_string(number->get<int>());
        if (!preferences->SetString(key, Save::EncryptionManager::Encript(slot.dump())))
            return "cannot store " + key + " in " + Engine::Paths::DataDir().string();
        return {};
    }

    [[nodiscard]] std::optional<Engine::Json> SavedForm() const override
    {
        auto* scope = GlobalScope();
        if (scope == nullptr)
            return std::nullopt;
        auto* scenes = scope->GetContainer().Resolve<SceneManagment::ScenesLoader>();
        const auto saves = scope->GetContainer().ResolveShared<Save::SaveManager>();
        if (scenes == nullptr || saves == nullptr
            || scenes->GetSceneLoadingState(QStringLiteral("Game")) != SceneManagment::ScenesLoader::LoadingState::Loaded)
            return std::nullopt;
        const auto game = saves->ActiveGame();
        if (game == nullptr)
            return std::nullopt;
        return game->ToDTO()->ToJson(Save::SaveManager::JsonSettings);
    }

private:
    static GameBehaviour::GlobalLifetimeScope* GlobalScope()
    {
        for (auto* window : QGuiApplication::topLevelWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (auto* scope = quick != nullptr ? quick->findChild<GameBehaviour::GlobalLifetimeScope*>()
                                               : nullptr)
                return scope;
        }
        return nullptr;
    }
};
} // namespace

std::unique_ptr<ISlotStore> MakeSlotStore()
{
    return std::make_unique<SlotStore>();
}

} // namespace tamzo::Scenario

#include "tools/scenario/ISlotStore.h"

#include "engine/scene/LifetimeScope.h"
#include "framework/save/SaveManager.h"
#include "game/model/save/SlotSave.h"

#include <QQuickItem>

#include <exception>
#include <utility>
#include <vector>

namespace tamzo::Scenario {

namespace {
/// Slots go where the save manager keeps them on the device, and are read back from the manager of the
/// running game.
class SlotStore final : public ISlotStore
{
public:
    std::string Store(const Engine::Json& slot) override
    {
        // Read as the game will read it, so that a broken fixture is refused here and not at start.
        try {
            auto dto = Save::SlotSave().DataTransferType()();
            dto->FromJson(slot, Save::SaveManager::JsonSettings);
            (void)Save::SlotSave().FromDTO(dto);
        } catch (const std::exception& error) {
            return std::string("it is not a slot: ") + error.what();
        }
        const int number
            = slot.contains("Slot") && slot["Slot"].is_number_integer() ? slot["Slot"].get<int>() : 0;
        _stored.emplace_back(number, slot.dump());
        return {};
    }

    void WriteStored() override
    {
        // The scenario's slots are put on the device once, before the first start: a restart finds
        // what the game left there.
        Save::SaveManager device(nullptr, Save::SaveManager::SaveType::Local, 4);
        for (const auto& [number, json] : _stored)
            device.LocalSave(Save::SaveManager::SAVE_NAME + std::to_string(number), json);
        // Once: after a restart the game goes on from what it saved itself.
        _stored.clear();
    }

    [[nodiscard]] std::optional<Engine::Json> SavedForm(QQuickWindow* window) const override
    {
        if (window == nullptr)
            return std::nullopt;
        // The outermost scope is the global one, which holds the save manager.
        for (auto* scope : window->findChildren<Engine::LifetimeScope*>()) {
            if (Engine::LifetimeScope::Find(scope) != nullptr)
                continue;
            const auto manager = scope->GetContainer().ResolveShared<Save::SaveManager>();
            const auto game = manager ? manager->ActiveGame() : nullptr;
            if (!game)
                return std::nullopt;
            return game->ToDTO()->ToJson(Save::SaveManager::JsonSettings);
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<int, std::string>> _stored;
};
} // namespace

std::unique_ptr<ISlotStore> MakeSlotStore()
{
    return std::make_unique<SlotStore>();
}

} // namespace tamzo::Scenario

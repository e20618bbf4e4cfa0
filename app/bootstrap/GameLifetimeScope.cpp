/*
 * Fills the game scene's container with the records and handlers that its components share. The
 * slot and the settings come from the save manager when it has them, otherwise fresh ones are
 * made, so the later steps never meet a null record. The time handler is then built on that slot's
 * world, and the panels handler on the time handler.
 */
#include "app/bootstrap/GameLifetimeScope.h"

#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"

namespace tamzo::GameBehaviour {

void GameLifetimeScope::Configure(Engine::Container& container)
{
    const auto saveManager = container.ResolveShared<Save::SaveManager>();

    std::shared_ptr<Save::SlotSave> slot;
    // An empty list of games gives a blank slot silently; the error is kept for a list that has
    // games but no usable active one.
    if (saveManager != nullptr && !saveManager->Games().empty()) {
        slot = std::dynamic_pointer_cast<Save::SlotSave>(saveManager->ActiveGame());
        if (slot == nullptr)
            Engine::Log::Error("Game: no game in the active slot "
                + std::to_string(saveManager->ActiveGameIndex) + "; playing a blank one");
    }
    if (slot == nullptr)
        slot = std::make_shared<Save::SlotSave>();

    auto settings = saveManager != nullptr
        ? std::dynamic_pointer_cast<Save::UserData>(saveManager->Settings())
        : nullptr;
    if (settings == nullptr)
        settings = std::make_shared<Save::UserData>();

    // Read before the registrations below, because moving `slot` into the container leaves the
    // local pointer null.
    _slotNumber = slot->Slot();
    emit slotNumberChanged();

    auto timeScale = std::make_shared<Gameplay::TimeScaleHandler>(slot->World, _lifetime);
    auto panels = std::make_shared<Gameplay::PanelsHandler>(timeScale);

    container.RegisterInstance<Save::SlotSave>(std::move(slot));
    container.RegisterInstance<Save::UserData>(std::move(settings));
    container.RegisterInstance<Gameplay::TimeScaleHandler>(std::move(timeScale));
    container.RegisterInstance<Gameplay::PanelsHandler>(std::move(panels));
}

} // namespace tamzo::GameBehaviour

#pragma once

#include "engine/core/Json.h"

#include <QQuickWindow>

#include <memory>
#include <optional>
#include <string>

namespace tamzo::Scenario {

/// What the driver needs of the game's saves: to store a slot before the game starts (`slot FILE`), and
/// to read the saved form of the slot being played (`expect Player.Money 500`).
class ISlotStore
{
public:
    virtual ~ISlotStore() = default;

    /// Takes `slot`, a slot's plain JSON, to be stored as the game would find it on the device. Answers an
    /// empty string, or the cause of the refusal.
    virtual std::string Store(const Engine::Json& slot) = 0;
    /// Writes what was taken, now that the data folder is open and before any scene loads; a restart
    /// finds the slots as the game left them.
    virtual void WriteStored() = 0;
    /// The active slot of the game in `window` as it would be saved now; nothing when none is played.
    [[nodiscard]] virtual std::optional<Engine::Json> SavedForm(QQuickWindow* window) const = 0;
};

/// The store of this build of the game.
std::unique_ptr<ISlotStore> MakeSlotStore();

} // namespace tamzo::Scenario

#pragma once

#include "engine/core/Json.h"

#include <QPointer>
#include <QQuickWindow>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <optional>

namespace tamzo::Engine {
class LifetimeScope;
}
namespace tamzo::GameBehaviour {
class GameLifetimeScope;
}
namespace tamzo::Save {
class SaveManager;
class SlotSave;
} // namespace tamzo::Save

namespace tamzo::Monkey {

/// What must hold in the game whatever a player does, read from its window: the clock and the panels
/// that hold it, the character's limits, where each item is, and the slot's stored form. It remembers
/// the window's scopes from one look to the next, and looks for them again once they are gone.
class GameChecks
{
public:
    /// Every rule broken now, one line each; empty when all hold. `panelShown` says whether the screen
    /// shows a panel, a mini-game or a transition (anything that may hold the clock).
    [[nodiscard]] QStringList Look(QQuickWindow* window, bool panelShown, bool pauseShown);

    /// The game's clock as a player reads it, and how many panels hold it; none outside a game.
    struct Clock
    {
        /// The game scene being played: a new one after a restart.
        const QObject* game = nullptr;
        int day = 0;
        int time = 0;
        std::size_t panels = 0;
    };
    [[nodiscard]] std::optional<Clock> ReadClock(QQuickWindow* window);

    /// The played slot's stored form, as it would be saved now (in the game or in the menu), with its
    /// number; the number is the slot's whatever the menu chose.
    struct StoredSlot
    {
        int number = 0;
        Engine::Json form;
    };
    [[nodiscard]] std::optional<StoredSlot> Stored(QQuickWindow* window);
    /// The stored form of the slot with this number as the game holds it now, played or not.
    [[nodiscard]] std::optional<Engine::Json> Stored(QQuickWindow* window, int number);

    /// Where two stored forms of one slot differ, as "path: before → after"; at most a few lines.
    [[nodiscard]] static QStringList Differences(const Engine::Json& before, const Engine::Json& after);

private:
    void Follow(QQuickWindow* window);
    /// The scope of the game scene being played, or null in the menu.
    GameBehaviour::GameLifetimeScope* GameScope(QQuickWindow* window);
    /// The outermost scope: the global one, which holds the save manager.
    Engine::LifetimeScope* GlobalScope(QQuickWindow* window);
    std::shared_ptr<Save::SlotSave> PlayedSlot(QQuickWindow* window);
    std::shared_ptr<Save::SaveManager> Saves(QQuickWindow* window);

    QPointer<QQuickWindow> _window;
    QPointer<GameBehaviour::GameLifetimeScope> _game;
    QPointer<Engine::LifetimeScope> _global;
};

} // namespace tamzo::Monkey

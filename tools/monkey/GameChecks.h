#pragma once

#include "engine/core/Json.h"

#include <QQuickWindow>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace tamzo::Monkey {

/// What must hold in the game whatever a player does, read from its window: the clock and the panels
/// that hold it, the character's limits, where each item is, and the slot's stored form.
class GameChecks
{
public:
    /// Every rule broken now, one line each; empty when all hold. `panelShown` says whether the screen
    /// shows a panel, a mini-game or a transition (anything that may hold the clock).
    [[nodiscard]] static QStringList Look(QQuickWindow* window, bool panelShown, bool pauseShown);

    /// The game's clock as a player reads it, and how many panels hold it; none outside a game.
    struct Clock
    {
        /// The game scene being played: a new one after a restart.
        const QObject* game = nullptr;
        int day = 0;
        int time = 0;
        std::size_t panels = 0;
    };
    [[nodiscard]] static std::optional<Clock> ReadClock(QQuickWindow* window);

    /// The played slot's stored form, as it would be saved now (in the game or in the menu).
    [[nodiscard]] static std::optional<Engine::Json> Stored(QQuickWindow* window);

    /// Where two stored forms of one slot differ, as "path: before → after"; at most a few lines.
    [[nodiscard]] static QStringList Differences(const Engine::Json& before, const Engine::Json& after);
};

} // namespace tamzo::Monkey

#pragma once

#include "game/model/config/ContentLibrary.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <optional>
#include <string>
#include <vector>

namespace tamzo::App {

/// Whether a saved game can be played with this game's content. A slot may hold a key that names
/// nothing here (a difficulty, an item, a place): it loads and stays as it is, but playing it would
/// read content that is not there.
class SlotContentCheck
{
public:
    /// The first key of `save` that names no content, as "item 9001"; nothing when all are known.
    [[nodiscard]] static std::optional<std::string> Problem(
        const Save::SlotSave& save, const GameData::ContentLibrary& content);

    /// The most a bag's stack of the kind can come to in play: its stack size, and for bottles, which are
    /// gathered into stacks as large as the worn accessories allow and stay so when these come off, that
    /// size raised by the most that a full set of accessories gives. 1 for a kind with no entry.
    [[nodiscard]] static int MostInStack(const GameData::ItemsDictSO& items, GameData::ItemSO::ItemType type);

    /// The bag's stacks that hold more than their kind stacks to, or none, as "3 Bandage in a stack of
    /// 1". They load and play as stored; the game says so when such a slot is continued.
    [[nodiscard]] static std::vector<std::string> OddStacks(
        const Save::SlotSave& save, const GameData::ContentLibrary& content);
};

} // namespace tamzo::App

#pragma once

#include "framework/save/ISlotSaveFile.h"
#include "game/model/character/Player.h"
#include "game/model/world/World.h"

#include <memory>
#include <optional>

namespace tamzo::Save {

/// One game slot: its number, its character and its world. Stored under "save" + the slot number.
class SlotSave : public ISlotSaveFile
{
public:
    /// The slot's stored form. A record without its character or its world is not a game: reading it
    /// fails, and the save manager treats the slot as unreadable.
    class DataTransferObject : public ISlotSaveFile::IDataTransferObject
    {
    public:
        std::optional<Gameplay::Player::PlayerDataTransferObject> Player;
        std::optional<Gameplay::World::WorldDataTransferObject> World;
        int Slot = 0;

        template <typename V> void Fields(V& v)
        {
            v("Player", Player);
            v("World", World);
            v("Slot", Slot);
        }

        [[nodiscard]] Engine::Json ToJson(const JsonSerializerSettings& settings) const override;
        void FromJson(const Engine::Json& json, const JsonSerializerSettings& settings) override;
    };

    /// Slot 0 with a new character and a new world.
    SlotSave();
    SlotSave(int slot, std::shared_ptr<Gameplay::Player> player, std::shared_ptr<Gameplay::World> world);

    std::shared_ptr<Gameplay::Player> Player;
    std::shared_ptr<Gameplay::World> World;

    [[nodiscard]] int Slot() const override { return _slot; }
    void SetSlot(int slot) override { _slot = slot; }
    [[nodiscard]] std::shared_ptr<ISlotSaveFile::IDataTransferObject> ToDTO() const override;
    /// A new slot made of the stored one; this record only serves as the factory. Throws
    /// `CorruptedRecord` for an object that is not a slot's stored form or lacks its character or world.
    [[nodiscard]] std::shared_ptr<ISlotSaveFile> FromDTO(
        const std::shared_ptr<ISlotSaveFile::IDataTransferObject>& dto) const override;
    [[nodiscard]] DataTransferObjectFactory DataTransferType() const override;

    /// The slot's leaderboard points: a point per hundred of money, plus the days weighted by difficulty
    /// (3 on easy, 4 on normal, 4.5 on hard).
    [[nodiscard]] int GetScore() const;

private:
    int _slot = 0;
};

} // namespace tamzo::Save

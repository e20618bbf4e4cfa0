/*
 * Moves a game slot between its live objects and its stored form, and computes its score. `ToDTO`
 * gathers player, world and slot number into a transfer object, and `FromDTO` builds a separate
 * slot from one. Reading JSON and `FromDTO` both refuse a slot that lacks its player or world.
 */
#include "game/model/save/SlotSave.h"

#include "game/model/character/Saturating.h"
#include "game/model/save/CorruptedRecord.h"
#include "game/model/save/StoredForm.h"

#include <algorithm>

namespace tamzo::Save {

using Gameplay::Saturating;

Engine::Json SlotSave::DataTransferObject::ToJson(const JsonSerializerSettings& settings) const
{
    return Save::ToJson(*this, settings);
}

void SlotSave::DataTransferObject::FromJson(const Engine::Json& json, const JsonSerializerSettings& settings)
{
    Save::FromJson(json, *this, settings);
    if (!Player)
        throw CorruptedRecord("a game slot without its Player");
    if (!World)
        throw CorruptedRecord("a game slot without its World");
}

SlotSave::SlotSave()
    : Player(std::make_shared<Gameplay::Player>())
    , World(std::make_shared<Gameplay::World>())
{ }

SlotSave::SlotSave(int slot, std::shared_ptr<Gameplay::Player> player, std::shared_ptr<Gameplay::World> world)
    : Player(std::move(player))
    , World(std::move(world))
    , _slot(slot)
{ }

std::shared_ptr<ISlotSaveFile::IDataTransferObject> SlotSave::ToDTO() const
{
    auto dto = std::make_shared<DataTransferObject>();
    dto->Player = Player->ToDTO();
    dto->World = World->ToDTO();
    dto->Slot = _slot;
    return dto;
}

std::shared_ptr<ISlotSaveFile> SlotSave::FromDTO(
    const std::shared_ptr<ISlotSaveFile::IDataTransferObject>& dto) const
{
    // The cast gives null for a null pointer as well as for another record's stored form, so both
    // end in the exception.
    const auto stored = std::dynamic_pointer_cast<DataTransferObject>(dto);
    if (!stored)
        throw CorruptedRecord("not the stored form of a game slot");
    // A transfer object filled in code has not been through the checks in `FromJson`, and the
    // dereferences below need both values.
    if (!stored->Player || !stored->World)
        throw CorruptedRecord("a game slot without its Player or World");
    return std::make_shared<SlotSave>(
        stored->Slot, Gameplay::Player::FromDTO(*stored->Player), Gameplay::World::FromDTO(*stored->World));
}

ISlotSaveFile::DataTransferObjectFactory SlotSave::DataTransferType() const
{
    return [] { return std::make_shared<DataTransferObject>(); };
}

int SlotSave::GetScore() const
{
    const int money = Saturating::Truncate(static_cast<float>(Player->Money.Value()) * 0.01F);
    // The clamp caps the weight at 4.5. With 1234 money on normal at day 10, the score is 12 + 4 *
    // 10 = 52.
    const float difficulty = std::clamp(static_cast<float>(Player->Difficulty), 0.0F, 1.5F) + 3.0F;
    const int days = Saturating::Truncate(difficulty * static_cast<float>(World->DayNumber.Value()));
    return Saturating::Add(money, days);
}

} // namespace tamzo::Save

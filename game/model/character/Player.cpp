/*
 * Assembles the character from its separate data parts and converts the whole to and from its
 * saved form. The constructor creates every part, which lets ToDTO call each one without a null
 * check. FromDTO starts from such a complete player, then overwrites the plain values, refills the
 * collections and swaps in the loaded parts. Enums are saved as integers and cast back on loading
 * without a range check.
 */
#include "game/model/character/Player.h"

#include "game/model/config/Enums.h"

#include <limits>

namespace tamzo::Gameplay {

Player::Player()
    : Effects(std::make_unique<EffectsData>())
    , Leveling(std::make_unique<LevelData>())
    , Inventory(std::make_unique<InventoryData>())
    , Characteristics(std::make_unique<CharacteristicData>())
    , Map(std::make_unique<MapData>())
    , Study(std::make_unique<StudyData>())
    , Job(std::make_unique<JobData>())
    , Quests(std::make_unique<QuestsData>())
    , Buisness(std::make_unique<BuisnessData>())
    , DidAdorir(std::make_unique<DidAdorirData>())
    , Events(std::make_unique<EventData>())
{
    // Every reputation type gets a record here, so a new player has them all from the start.
    for (const auto reputation : GameData::Enums::Values<ReputationType>())
        Reputations.emplace(reputation, std::make_shared<ReputationData>());
}

float Player::GetReputationTax(const GameData::ReputationSO& generalReputation) const
{
    const auto general = Reputations.find(ReputationType::General);
    // A loaded player may have no General record, and that counts as 0.
    const int value = general == Reputations.end() ? 0 : general->second->Value().Value();
    const int ceiling = generalReputation.Max;
    // This is whole-number division, so the result stays 1.0 until the value reaches Max. With a
    // Max of 100, 40 gives 1.0, 100 gives 0.0 and -100 gives 2.0. The two guarded cases, a zero
    // divisor and the lowest int divided by -1, are undefined in C++ and count as 0 instead.
    const int quotient
        = ceiling == 0 || (ceiling == -1 && value == std::numeric_limits<int>::min()) ? 0 : value / ceiling;
    return 1.0F - static_cast<float>(quotient);
}

Player::PlayerDataTransferObject Player::ToDTO() const
{
    PlayerDataTransferObject dto;
    dto.Name = Name.Value();
    dto.Destiny = Destiny.Value();
    dto.Difficulty = static_cast<int>(Difficulty);
    dto.PlayMode = static_cast<int>(PlayMode);
    dto.Money = Money.Value();
    dto.Color = Color;
    for (const auto recipe : Recipes)
        dto.Recipes.push_back(static_cast<int>(recipe));
    for (const auto& [type, attribute] : Attributes)
        dto.Attributes.insert_or_assign(static_cast<int>(type), attribute->ToDTO());
    // Emptied first so that the saved form holds the player's own records and no preset ones.
    dto.Reputations.clear();
    for (const auto& [type, reputation] : Reputations)
        dto.Reputations.insert_or_assign(static_cast<int>(type), reputation->ToDTO());
    for (const auto& [type, write] : Writes)
        dto.Writes.insert_or_assign(static_cast<int>(type), write->ToDTO());
    for (const auto& [type, shop] : Shops)
        dto.Shops.insert_or_assign(static_cast<int>(type), shop->ToDTO());
    dto.Effects = Effects->ToDTO();
    dto.Level = Leveling->ToDTO();
    dto.Inventory = Inventory->ToDTO();
    dto.Characteristic = Characteristics->ToDTO();
    dto.Map = Map->ToDTO();
    dto.Study = Study->ToDTO();
    dto.Job = Job->ToDTO();
    dto.Quests = Quests->ToDTO();
    dto.Buisness = Buisness->ToDTO();
    // Events is not written, so a loaded player keeps the fresh EventData from its constructor.
    dto.DidAdorir = DidAdorir->ToDTO();
    return dto;
}

std::shared_ptr<Player> Player::FromDTO(const PlayerDataTransferObject& dto)
{
    auto player = std::make_shared<Player>();
    player->Name.Set(dto.Name);
    player->Destiny.Set(dto.Destiny);
    player->Difficulty = static_cast<GameData::DifficultySO::Difficulty>(dto.Difficulty);
    player->Color = dto.Color;
    player->PlayMode = static_cast<GameData::PlayModeSO::PlayMode>(dto.PlayMode);
    player->Money.Set(dto.Money);

    // LoadAttributes takes a map keyed by the enum, so the integer keys are converted first; the
    // ordered map keeps the saved order.
    tsl::ordered_map<AttributeType, Attribute::DataTransferObject> attributes;
    for (const auto& [type, attribute] : dto.Attributes)
        attributes.insert_or_assign(static_cast<AttributeType>(type), attribute);
    player->Attributes = LoadAttributes(attributes);

    // Without this, reputations absent from the saved data would stay as the constructor's fresh
    // records.
    player->Reputations.clear();
    for (const auto& [type, reputation] : dto.Reputations)
        player->Reputations.insert_or_assign(
            static_cast<ReputationType>(type), ReputationData::FromDTO(reputation));
    for (const auto recipe : dto.Recipes)
        player->Recipes.Add(static_cast<RecipeType>(recipe));
    for (const auto& [type, write] : dto.Writes)
        player->Writes.Set(static_cast<WriteType>(type), WriteData::FromDTO(write));
    for (const auto& [type, shop] : dto.Shops)
        player->Shops.Set(static_cast<ShopType>(type), ShopData::FromDTO(shop));

    // From here each assignment replaces the part that the constructor made, so a reference to a
    // part should be taken only after loading has finished.
    player->Effects = EffectsData::FromDTO(dto.Effects);
    player->Leveling = LevelData::FromDTO(dto.Level);
    player->Inventory = InventoryData::FromDTO(dto.Inventory);
    player->Characteristics = CharacteristicData::FromDTO(dto.Characteristic);
    player->Map = MapData::FromDTO(dto.Map);
    player->Study = StudyData::FromDTO(dto.Study);
    player->Job = JobData::FromDTO(dto.Job);
    player->Quests = QuestsData::FromDTO(dto.Quests);
    player->Buisness = BuisnessData::FromDTO(dto.Buisness);
    player->DidAdorir = DidAdorirData::FromDTO(dto.DidAdorir);
    return player;
}

} // namespace tamzo::Gameplay

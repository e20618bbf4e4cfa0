#pragma once

#include "engine/core/Color.h"
#include "engine/core/Reactive.h"
#include "engine/core/ReactiveCollection.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/character/Attributable.h"
#include "game/model/character/BuisnessData.h"
#include "game/model/character/CharacteristicData.h"
#include "game/model/character/DidAdorirData.h"
#include "game/model/character/EffectsData.h"
#include "game/model/character/EventData.h"
#include "game/model/character/InventoryData.h"
#include "game/model/character/ItemData.h"
#include "game/model/character/JobData.h"
#include "game/model/character/LevelData.h"
#include "game/model/character/MapData.h"
#include "game/model/character/QuestsData.h"
#include "game/model/character/ReputationData.h"
#include "game/model/character/ShopData.h"
#include "game/model/character/StudyData.h"
#include "game/model/character/WriteData.h"
#include "game/model/config/DifficultySO.h"
#include "game/model/config/PlayModeSO.h"
#include "game/model/config/RecipeSO.h"
#include "game/model/config/ReputationSO.h"
#include "game/model/config/ShopSO.h"
#include "game/model/config/WriteSO.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Gameplay {

/// The character of one game slot and the root of everything the slot stores about it: who it is, its
/// money and reputations, what it knows and has unlocked, and one record for each area of play.
class Player : public Attributable
{
public:
    using EffectsData = Gameplay::EffectsData;
    using LevelData = Gameplay::LevelData;
    using InventoryData = Gameplay::InventoryData;
    using CharacteristicData = Gameplay::CharacteristicData;
    using MapData = Gameplay::MapData;
    using StudyData = Gameplay::StudyData;
    using JobData = Gameplay::JobData;
    using QuestsData = Gameplay::QuestsData;
    using BuisnessData = Gameplay::BuisnessData;
    using DidAdorirData = Gameplay::DidAdorirData;
    using EventData = Gameplay::EventData;
    using ReputationData = Gameplay::ReputationData;
    using ItemData = Gameplay::ItemData;
    using ShopData = Gameplay::ShopData;
    using WriteData = Gameplay::WriteData;

    using ReputationType = GameData::ReputationSO::ReputationType;
    using RecipeType = GameData::RecipeSO::RecipeType;
    using WriteType = GameData::WriteSO::WriteType;
    using ShopType = GameData::ShopSO::ShopType;

    /// The character's stored form. Its defaults are those of a stored record that lacks a member, not
    /// those of a new character: no colour loads red, no difficulty loads `Easy`.
    struct PlayerDataTransferObject
    {
        std::string Name;
        std::string Destiny;
        int Difficulty = 0;
        int PlayMode = 0;
        int Money = 0;
        Engine::Color Color {1.0F, 0.0F, 0.0F, 1.0F};
        std::vector<int> Recipes;
        tsl::ordered_map<int, Attribute::DataTransferObject> Attributes;
        /// Every reputation is present after loading, stored or not.
        tsl::ordered_map<int, ReputationData::ReputationDataDataTransferObject> Reputations {
            {0, {}}, {1, {}}, {2, {}}};
        tsl::ordered_map<int, WriteData::WriteDataDataTransferObject> Writes;
        tsl::ordered_map<int, ShopData::ShopDataDataTransferObject> Shops;
        EffectsData::EffectsDataDataTransferObject Effects;
        LevelData::LevelDataDataTransferObject Level;
        InventoryData::InventoryDataDataTransferObject Inventory;
        CharacteristicData::CharacteristicDataDataTransferObject Characteristic;
        MapData::MapDataDataTransferObject Map;
        StudyData::StudyDataDataTransferObject Study;
        JobData::JobDataDataTransferObject Job;
        QuestsData::QuestsDataDataTransferObject Quests;
        BuisnessData::BuisnessDataDataTransferObject Buisness;
        DidAdorirData::DidAdorirDataTransferObject DidAdorir;

        template <typename V> void Fields(V& v)
        {
            v("Name", Name);
            v("Destiny", Destiny);
            v("Difficulty", Difficulty);
            v("PlayMode", PlayMode);
            v("Money", Money);
            v("Color", Color);
            v("Recipes", Recipes);
            v("Attributes", Attributes);
            v("Reputations", Reputations);
            v("Writes", Writes);
            v("Shops", Shops);
            v("Effects", Effects);
            v("Level", Level);
            v("Inventory", Inventory);
            v("Characteristic", Characteristic);
            v("Map", Map);
            v("Study", Study);
            v("Job", Job);
            v("Quests", Quests);
            v("Buisness", Buisness);
            v("DidAdorir", DidAdorir);
        }
    };

    /// A character called "N/A" on `Normal`, `Casual`, in green, without money, every reputation at 0,
    /// every nested record new and all five attributes full.
    Player();

    Engine::ReactiveProperty<std::string> Name {std::string("N/A")};
    /// The one-line life story.
    Engine::ReactiveProperty<std::string> Destiny {std::string("N/A")};
    GameData::DifficultySO::Difficulty Difficulty = GameData::DifficultySO::Difficulty::Normal;
    Engine::Color Color {0.4F, 0.8F, 0.35F, 1.0F};
    GameData::PlayModeSO::PlayMode PlayMode = GameData::PlayModeSO::PlayMode::Casual;
    /// Cash in whole units.
    Engine::ReactiveProperty<int> Money;
    tsl::ordered_map<ReputationType, std::shared_ptr<ReputationData>> Reputations;
    /// The crafting recipes the character knows.
    Engine::ReactiveCollection<RecipeType> Recipes;
    /// The diary notes unlocked so far, each with its read state.
    Engine::ReactiveDictionary<WriteType, std::shared_ptr<WriteData>> Writes;
    /// Each shop's current stock.
    Engine::ReactiveDictionary<ShopType, std::shared_ptr<ShopData>> Shops;
    std::unique_ptr<EffectsData> Effects;
    std::unique_ptr<LevelData> Leveling;
    std::unique_ptr<InventoryData> Inventory;
    std::unique_ptr<CharacteristicData> Characteristics;
    std::unique_ptr<MapData> Map;
    std::unique_ptr<StudyData> Study;
    std::unique_ptr<JobData> Job;
    std::unique_ptr<QuestsData> Quests;
    std::unique_ptr<BuisnessData> Buisness;
    std::unique_ptr<DidAdorirData> DidAdorir;
    /// The story event on screen; not saved.
    std::unique_ptr<EventData> Events;

    /// The general reputation's tax factor on business revenue: 1 below the configured ceiling, 0 at it
    /// (the quotient is taken in whole numbers).
    [[nodiscard]] float GetReputationTax(const GameData::ReputationSO& generalReputation) const;

    [[nodiscard]] PlayerDataTransferObject ToDTO() const;
    [[nodiscard]] static std::shared_ptr<Player> FromDTO(const PlayerDataTransferObject& dto);
};

} // namespace tamzo::Gameplay

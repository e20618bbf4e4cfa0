#pragma once

#include "game/model/config/AchievementsDictSO.h"
#include "game/model/config/BuisnessDictSO.h"
#include "game/model/config/CategorysDictSO.h"
#include "game/model/config/ColorArraySO.h"
#include "game/model/config/DifficultysDictSO.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/EffectsDictSO.h"
#include "game/model/config/EventDictSO.h"
#include "game/model/config/FloatArraySO.h"
#include "game/model/config/ItemCategorysDictSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/ItemsInfoSO.h"
#include "game/model/config/JobsDictSO.h"
#include "game/model/config/LocalizedTimeSO.h"
#include "game/model/config/MiniCategoryDictSO.h"
#include "game/model/config/PlayModesDictSO.h"
#include "game/model/config/PlayerScoreSO.h"
#include "game/model/config/PlayerStarterSO.h"
#include "game/model/config/QuestsDictSO.h"
#include "game/model/config/RarityDictSO.h"
#include "game/model/config/RecipesDictSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/config/ScrollPanelSO.h"
#include "game/model/config/SearchDropsDictSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/config/ShopsDictSO.h"
#include "game/model/config/SkillsDictSO.h"
#include "game/model/config/SpriteArraySO.h"
#include "game/model/config/StudiesDictSO.h"
#include "game/model/config/WritesDictSO.h"

namespace tamzo::GameData {

/// The list of every configuration asset and the form of its file, in one place for all who walk them.
/// A visitor has three member templates:
///     Table<T>(member)  the file of asset T holds that one table of it (a dictionary keyed by names);
///     Object<T>()       the file holds an object of the asset's members;
///     Several<T>()      a folder named after T holds one file for each asset of the class.
class ContentAssets
{
public:
    template <typename Visitor> static void ForEach(Visitor& v)
    {
        v.template Table<DifficultysDictSO>(&DifficultysDictSO::Difficultys);
        v.template Table<PlayModesDictSO>(&PlayModesDictSO::PlayModes);
        v.template Table<SeasonsDictSO>(&SeasonsDictSO::Seasons);
        v.template Table<EffectsDictSO>(&EffectsDictSO::Effects);
        v.template Table<SkillsDictSO>(&SkillsDictSO::Skills);
        v.template Table<ReputationsDictSO>(&ReputationsDictSO::Reputations);
        v.template Object<PlayerStarterSO>();
        v.template Table<ItemsDictSO>(&ItemsDictSO::Items);
        v.template Table<ItemCategorysDictSO>(&ItemCategorysDictSO::Categorys);
        v.template Table<RarityDictSO>(&RarityDictSO::Raritys);
        v.template Object<ItemsInfoSO>();
        v.template Table<RecipesDictSO>(&RecipesDictSO::Recipes);
        v.template Table<ShopsDictSO>(&ShopsDictSO::Shops);
        v.template Table<SearchDropsDictSO>(&SearchDropsDictSO::Drops);
        v.template Object<JobsDictSO>();
        v.template Object<BuisnessDictSO>();
        v.template Table<StudiesDictSO>(&StudiesDictSO::Studies);
        v.template Object<QuestsDictSO>();
        v.template Table<MiniCategoryDictSO>(&MiniCategoryDictSO::MiniCategorys);
        v.template Table<DistrictsDictSO>(&DistrictsDictSO::Districts);
        v.template Table<EventDictSO>(&EventDictSO::Events);
        v.template Table<WritesDictSO>(&WritesDictSO::Writes);
        v.template Table<AchievementsDictSO>(&AchievementsDictSO::Achievements);
        v.template Table<CategorysDictSO>(&CategorysDictSO::Categorys);
        v.template Object<PlayerScoreSO>();
        v.template Object<LocalizedTimeSO>();
        v.template Several<ScrollPanelSO>();
        v.template Several<AbstractConfigs::ColorArraySO>();
        v.template Several<AbstractConfigs::FloatArraySO>();
        v.template Several<AbstractConfigs::SpriteArraySO>();
    }
};

} // namespace tamzo::GameData

/*
 * Rewrites slots stored by the game's previous version into the current slot format.
 * `HandleSaveData` walks the slot numbers, skips those with no record or one that is not in the
 * old shape, and passes the rest to `HandleGameDataOldSave`, which builds a new player and world
 * and fills them from the old sub-records or from fixed defaults. The result replaces the old
 * record under the same slot name, and since it no longer has the old shape, a later run passes
 * over it.
 */
#include "game/model/save/OldSaveHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/CrashJournal.h"
#include "framework/save/SaveManager.h"
#include "game/model/character/Saturating.h"
#include "game/model/config/Enums.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tamzo::Save {

namespace {

constexpr int SLOTS = 4;
constexpr const char* SLOT_FLAG = "WasSavedToCloud_";

/// `number` held within the declared values of the enumeration `E`.
template <typename E> E ClampTo(int number)
{
    // Expects the declared values in ascending order and at least one of them, since the first and
    // last serve as the bounds. With values 0 to 2, a stored 7 becomes 2 and a stored -1 becomes
    // 0.
    const auto& values = GameData::Enums::Values<E>();
    return static_cast<E>(
        std::clamp(number, static_cast<int>(values.front()), static_cast<int>(values.back())));
}

} // namespace

void OldSaveHandler::HandleSaveData()
{
    auto& device = Engine::Preferences::Current();
    for (int slot = 0; slot < SLOTS; ++slot) {
        const auto legacySave = SaveManager::TryLoadOldSave<Legacy::OldSaveManager::Save>(slot);
        if (!legacySave || !legacySave->IsOldShape())
            continue;
        const auto converted = HandleGameDataOldSave(slot, *legacySave);
        device.SetInt(SLOT_FLAG + std::to_string(slot), 0);
        device.SetString(
            SaveManager::SAVE_NAME + std::to_string(slot), SaveManager::GetSaveData(*converted->ToDTO()));
        Engine::Log::Info("Found and converted savefile: " + std::to_string(slot));
    }
}

std::shared_ptr<SlotSave> OldSaveHandler::HandleGameDataOldSave(
    int slot, const Legacy::OldSaveManager::Save& legacySave)
{
    using GameData::DifficultySO;
    using GameData::PlayModeSO;
    using GameData::SeasonSO;
    using GameData::StudySO;
    using Gameplay::Saturating;

    auto player = std::make_shared<Gameplay::Player>();
    auto world = std::make_shared<Gameplay::World>();
    // The slot shares both objects, so everything set below shows through `save`, and there is a
    // slot to return even when a step throws.
    auto save = std::make_shared<SlotSave>(slot, player, world);
    try {
        // Emptied first so that the list ends up with exactly the four sunny days, whatever a new
        // world starts with.
        world->Weathers.Clear();
        for (int day = 0; day < 4; ++day)
            world->Weathers.Add(Gameplay::World::WeatherType::Sunny);

        if (const auto& core = legacySave.CoreManager) {
            player->Difficulty = ClampTo<DifficultySO::Difficulty>(core->Difficulty);
            player->PlayMode = ClampTo<PlayModeSO::PlayMode>(core->PlayMode);
        } else {
            player->Difficulty = DifficultySO::Difficulty::Normal;
            player->PlayMode = PlayModeSO::PlayMode::Casual;
        }

        world->DayNumber.Set(1);
        player->Money.Set(legacySave.UpgradesManager ? legacySave.UpgradesManager->ZozeMoney : 0);
        // `HandleSaveData` only lets records with a `GameManager` through, so the summer fallback
        // serves other callers of this public method.
        world->Season.Set(legacySave.GameManager
                ? ClampTo<SeasonSO::Season>(legacySave.GameManager->CurrentSeason)
                : SeasonSO::Season::Summer);

        if (const auto& stats = legacySave.CategoryStats) {
            player->Name.Set(stats->PlayerFullName);
            player->Destiny.Set(stats->PlayerDestiny);
        } else {
            player->Name.Set("Bum");
            player->Destiny.Set("Just bum, nothing more.");
        }

        player->Color = {0.4F, 0.8F, 0.35F, 1.0F};

        // The previous version counted education one lower; a number beyond the enumeration is kept
        // within it, so that the study screens always find the course.
        player->Study->Education.Set(legacySave.CategoryStudy ? ClampTo<StudySO::EducationType>(
                                         Saturating::Add(legacySave.CategoryStudy->CurrentEducation, 1))
                                                              : StudySO::EducationType::None);

        if (const auto& level = legacySave.LevelManager) {
            player->Leveling->SetLevel(level->Level);
            // One point per level gained, as if none had been spent: level 5 gives 4 points, level
            // 1 gives none.
            player->Leveling->SkillPoints.Set(Saturating::Subtract(level->Level, 1));
        } else {
            player->Leveling->SetLevel(1);
            player->Leveling->SkillPoints.Set(0);
        }
    } catch (const std::exception& error) {
        const std::string line = std::string("Converting the save of slot ") + std::to_string(slot)
            + " stopped half-way: " + error.what();
        Engine::Log::Warning(line);
        Engine::CrashJournal::Report(line);
    }
    return save;
}

} // namespace tamzo::Save

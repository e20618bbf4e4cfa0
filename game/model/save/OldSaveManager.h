#pragma once

#include "framework/save/IJsonSerializable.h"

#include <optional>
#include <string>
#include <vector>

namespace tamzo::Legacy {

/// The record shapes of the game's previous version, as far as converting them needs. Its slots were
/// stored under the same names and with the same cipher, in one sub-record per manager of that version;
/// only the members that survive a conversion are declared, and everything else is ignored.
class OldSaveManager
{
public:
    struct CoreManagerSave
    {
        int Difficulty = 0;
        int PlayMode = 0;

        template <typename V> void Fields(V& v)
        {
            v("Difficulty", Difficulty);
            v("PlayMode", PlayMode);
        }
    };

    struct GameManagerSave
    {
        /// Only the previous version wrote it: its presence marks a record of that version.
        std::optional<std::vector<int>> Reputations;
        int CurrentSeason = 0;

        template <typename V> void Fields(V& v)
        {
            v("Reputations", Reputations);
            v("CurrentSeason", CurrentSeason);
        }
    };

    struct LevelManagerSave
    {
        int Level = 1;

        template <typename V> void Fields(V& v) { v("Level", Level); }
    };

    struct UpgradesManagerSave
    {
        int ZozeMoney = 0;

        template <typename V> void Fields(V& v) { v("ZozeMoney", ZozeMoney); }
    };

    struct CategoryStatsSave
    {
        std::string PlayerFullName;
        std::string PlayerDestiny;

        template <typename V> void Fields(V& v)
        {
            v("PlayerFullName", PlayerFullName);
            v("PlayerDestiny", PlayerDestiny);
        }
    };

    struct CategoryStudySave
    {
        /// Counted one lower than the education of the current version.
        int CurrentEducation = 0;

        template <typename V> void Fields(V& v) { v("CurrentEducation", CurrentEducation); }
    };

    /// A whole slot of the previous version. A sub-record that the JSON lacks, or holds as null, is not
    /// present.
    class Save : public tamzo::Save::IJsonSerializable
    {
    public:
        std::optional<CoreManagerSave> CoreManager;
        std::optional<GameManagerSave> GameManager;
        std::optional<LevelManagerSave> LevelManager;
        std::optional<UpgradesManagerSave> UpgradesManager;
        std::optional<CategoryStatsSave> CategoryStats;
        std::optional<CategoryStudySave> CategoryStudy;

        template <typename V> void Fields(V& v)
        {
            v("CoreManager", CoreManager);
            v("GameManager", GameManager);
            v("LevelManager", LevelManager);
            v("UpgradesManager", UpgradesManager);
            v("CategoryStats", CategoryStats);
            v("CategoryStudy", CategoryStudy);
        }

        /// A record of the current version reads as all absent, so only the previous version's records
        /// are in its shape.
        [[nodiscard]] bool IsOldShape() const { return GameManager && GameManager->Reputations; }

        [[nodiscard]] Engine::Json ToJson(const tamzo::Save::JsonSerializerSettings& settings) const override;
        void FromJson(const Engine::Json& json, const tamzo::Save::JsonSerializerSettings& settings) override;
    };
};

} // namespace tamzo::Legacy

#pragma once

#include "engine/core/Reactive.h"
#include "framework/save/ISaveFile.h"
#include "game/model/config/AchievementSO.h"

#include <QtCore/QDateTime>
#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Save {

/// The user's settings, shared by every slot: volumes, frame rate, achievement progress, the menu
/// currency and when its advertisement reward was last granted. Stored under "settings".
class UserData : public ISaveFile
{
public:
    using Achviment = GameData::AchievementSO::Achviment;
    /// Progress per achievement, keyed by the achievement itself (stored by name).
    using AchievementsMap = tsl::ordered_map<Achviment, int>;

    /// Sound volumes and the frame rate.
    class SettingsData
    {
    public:
        struct SettingsDataDataTransferObject
        {
            float MusicVolume = 0.8F;
            float SoundsVolume = 1.0F;
            float AmbienceVolume = 0.5F;
            int FPS = 60;

            template <typename V> void Fields(V& v)
            {
                v("MusicVolume", MusicVolume);
                v("SoundsVolume", SoundsVolume);
                v("AmbienceVolume", AmbienceVolume);
                v("FPS", FPS);
            }
        };

        SettingsData() = default;
        SettingsData(const SettingsData&) = delete;
        SettingsData& operator=(const SettingsData&) = delete;

        Engine::ReactiveProperty<float> MusicVolume {0.8F};
        Engine::ReactiveProperty<float> SoundsVolume {1.0F};
        Engine::ReactiveProperty<float> AmbienceVolume {0.5F};
        Engine::ReactiveProperty<int> FPS {60};

        [[nodiscard]] SettingsDataDataTransferObject ToDTO() const;
        [[nodiscard]] static std::unique_ptr<SettingsData> FromDTO(const SettingsDataDataTransferObject& dto);
    };

    /// The settings' stored form. It holds the very achievement dictionary of its record.
    class UserDataDataTransferObject : public ISaveFile::IDataTransferObject
    {
    public:
        SettingsData::SettingsDataDataTransferObject Settings;
        std::shared_ptr<AchievementsMap> Achievements = std::make_shared<AchievementsMap>();
        QDateTime LastIntercurrencyReward = UserData::DefaultLastIntercurrencyReward();
        int Intercurrency = 0;

        template <typename V> void Fields(V& v)
        {
            v("Settings", Settings);
            v("Achievements", Achievements);
            v("LastIntercurrencyReward", LastIntercurrencyReward);
            v("Intercurrency", Intercurrency);
        }

        [[nodiscard]] Engine::Json ToJson(const JsonSerializerSettings& settings) const override;
        void FromJson(const Engine::Json& json, const JsonSerializerSettings& settings) override;
    };

    UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    std::unique_ptr<SettingsData> Settings;
    /// Shared with the stored form: neither writing nor reading copies it.
    std::shared_ptr<AchievementsMap> Achievements;
    Engine::ReactiveProperty<QDateTime> LastIntercurrencyReward;
    /// The menu currency.
    Engine::ReactiveProperty<int> Intercurrency;

    [[nodiscard]] std::shared_ptr<ISaveFile::IDataTransferObject> ToDTO() const override;
    /// A new settings record made of the stored one; this record only serves as the factory. Throws
    /// `CorruptedRecord` for an object that is not the settings' stored form.
    [[nodiscard]] std::shared_ptr<ISaveFile> FromDTO(
        const std::shared_ptr<ISaveFile::IDataTransferObject>& dto) const override;
    [[nodiscard]] DataTransferObjectFactory DataTransferType() const override;

    /// 100 points per achievement in the progress, whatever its value.
    [[nodiscard]] int GetScore() const;

    /// Today at 00:00 local time, a year ago: no reward has been granted yet.
    [[nodiscard]] static QDateTime DefaultLastIntercurrencyReward();
};

} // namespace tamzo::Save

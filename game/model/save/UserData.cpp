/*
 * Converts the user's settings to and from their stored form and scores achievement progress.
 * Plain values are copied out of the reactive properties and set again on a new record, while the
 * achievement dictionary is passed along as one shared object. `DataTransferType` supplies the
 * blank stored form, already holding its defaults, that JSON is read into.
 */
#include "game/model/save/UserData.h"

#include "game/model/character/Saturating.h"
#include "game/model/save/CorruptedRecord.h"
#include "game/model/save/StoredForm.h"

namespace tamzo::Save {

UserData::SettingsData::SettingsDataDataTransferObject UserData::SettingsData::ToDTO() const
{
    // Filled by position, so the order must match the struct's declaration; two swapped volumes
    // would still compile.
    return {MusicVolume.Value(), SoundsVolume.Value(), AmbienceVolume.Value(), FPS.Value()};
}

std::unique_ptr<UserData::SettingsData> UserData::SettingsData::FromDTO(
    const SettingsDataDataTransferObject& dto)
{
    auto settings = std::make_unique<SettingsData>();
    settings->MusicVolume.Set(dto.MusicVolume);
    settings->SoundsVolume.Set(dto.SoundsVolume);
    settings->AmbienceVolume.Set(dto.AmbienceVolume);
    settings->FPS.Set(dto.FPS);
    return settings;
}

Engine::Json UserData::UserDataDataTransferObject::ToJson(const JsonSerializerSettings& settings) const
{
    return Save::ToJson(*this, settings);
}

void UserData::UserDataDataTransferObject::FromJson(
    const Engine::Json& json, const JsonSerializerSettings& settings)
{
    Save::FromJson(json, *this, settings);
}

QDateTime UserData::DefaultLastIntercurrencyReward()
{
    // Qt moves 29 February to 28 February when the year before has no such day, so the date stays
    // valid.
    return QDateTime(QDate::currentDate().addYears(-1), QTime(0, 0));
}

UserData::UserData()
    : Settings(std::make_unique<SettingsData>())
    , Achievements(std::make_shared<AchievementsMap>())
    , LastIntercurrencyReward(DefaultLastIntercurrencyReward())
{ }

std::shared_ptr<ISaveFile::IDataTransferObject> UserData::ToDTO() const
{
    auto dto = std::make_shared<UserDataDataTransferObject>();
    dto->Settings = Settings->ToDTO();
    // Only the pointer is copied: progress changed after this call also shows in the transfer
    // object, unlike the other members.
    dto->Achievements = Achievements;
    dto->LastIntercurrencyReward = LastIntercurrencyReward.Value();
    dto->Intercurrency = Intercurrency.Value();
    return dto;
}

std::shared_ptr<ISaveFile> UserData::FromDTO(const std::shared_ptr<ISaveFile::IDataTransferObject>& dto) const
{
    const auto stored = std::dynamic_pointer_cast<UserDataDataTransferObject>(dto);
    if (!stored)
        throw CorruptedRecord("not the stored form of the settings");
    auto user = std::make_shared<UserData>();
    user->Settings = SettingsData::FromDTO(stored->Settings);
    // A missing dictionary becomes an empty one, because `GetScore` dereferences the pointer
    // without a check.
    user->Achievements = stored->Achievements ? stored->Achievements : std::make_shared<AchievementsMap>();
    user->LastIntercurrencyReward.Set(stored->LastIntercurrencyReward);
    user->Intercurrency.Set(stored->Intercurrency);
    return user;
}

ISaveFile::DataTransferObjectFactory UserData::DataTransferType() const
{
    return [] { return std::make_shared<UserDataDataTransferObject>(); };
}

int UserData::GetScore() const
{
    // Multiplied in 64 bits, so that the product cannot overflow an `int` before it is clamped.
    // Three entries give 300, even if their progress is 0.
    return Gameplay::Saturating::Clamp(static_cast<std::int64_t>(Achievements->size()) * 100);
}

} // namespace tamzo::Save

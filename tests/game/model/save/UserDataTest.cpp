/*
 * Checks how the player's settings, achievements and reward time are written to JSON and read
 * back. The tests turn text into a UserData through LoadSettings, or write one through ToDTO, and
 * compare members or exact text. The last test shows that a record and its transfer object are
 * tied together by a shared dictionary.
 */
#include "game/model/save/UserData.h"
#include "framework/save/SaveManager.h"
#include "game/model/save/CorruptedRecord.h"

#include <gtest/gtest.h>

namespace tamzo::Save {
namespace {

using Achviment = UserData::Achviment;

// Reading takes two steps, text to transfer object and transfer object to UserData; an exception
// from either reaches the caller. The temporary UserData merely gives access to FromDTO, and its
// own values play no part in the result.
std::shared_ptr<UserData> LoadSettings(const std::string& json)
{
    auto dto = std::make_shared<UserData::UserDataDataTransferObject>();
    dto->FromJson(Engine::Json::parse(json), SaveManager::JsonSettings);
    return std::static_pointer_cast<UserData>(UserData().FromDTO(dto));
}

TEST(UserData, AnEmptyRecordLoadsTheDefaultSettings)
{
    const auto user = LoadSettings("{}");
    EXPECT_EQ(user->Settings->MusicVolume.Value(), 0.8F);
    EXPECT_EQ(user->Settings->SoundsVolume.Value(), 1.0F);
    EXPECT_EQ(user->Settings->AmbienceVolume.Value(), 0.5F);
    EXPECT_EQ(user->Settings->FPS.Value(), 60);
    EXPECT_TRUE(user->Achievements->empty());
    EXPECT_EQ(user->Intercurrency.Value(), 0);
    // The default reward time depends on the current date, so it is worked out at run time:
    // midnight, local time, one year before today.
    const QDateTime expected(QDate::currentDate().addYears(-1), QTime(0, 0));
    EXPECT_EQ(user->LastIntercurrencyReward.Value(), expected);
}

TEST(UserData, WritesAchievementsByNameAndTheRewardTimeWithItsOffset)
{
    UserData user;
    // 0.3 is not exact in binary, yet the text below must say 0.3 and not the longer digits of the
    // float widened to a double.
    user.Settings->MusicVolume.Set(0.3F);
    user.Settings->FPS.Set(30);
    (*user.Achievements)[Achviment::Life5Days] = 1;
    (*user.Achievements)[Achviment::Find1000Bottles] = 412;
    // The offset is given in seconds, so 3 * 3600 is written as +03:00. The stored time keeps this
    // offset and is not turned into UTC.
    const QDateTime reward(QDate(2025, 3, 14), QTime(18, 5, 9), Qt::OffsetFromUTC, 3 * 3600);
    user.LastIntercurrencyReward.Set(reward);
    user.Intercurrency.Set(25);

    const auto json = user.ToDTO()->ToJson(SaveManager::JsonSettings);
    EXPECT_EQ(json.dump(),
        R"({"Settings":{"MusicVolume":0.3,"SoundsVolume":1.0,"AmbienceVolume":0.5,"FPS":30},)"
        R"("Achievements":{"Life5Days":1,"Find1000Bottles":412},)"
        R"("LastIntercurrencyReward":"2025-03-14T18:05:09+03:00","Intercurrency":25})");

    const auto loaded = LoadSettings(json.dump());
    EXPECT_EQ(loaded->Settings->MusicVolume.Value(), 0.3F);
    EXPECT_EQ(loaded->Achievements->at(Achviment::Find1000Bottles), 412);
    EXPECT_EQ(loaded->LastIntercurrencyReward.Value(), reward);
    EXPECT_EQ(loaded->Intercurrency.Value(), 25);
    // An achievement counts 100 whatever its stored number: two entries holding 1 and 412 give
    // 200.
    EXPECT_EQ(loaded->GetScore(), 200);
}

TEST(UserData, ReadsAchievementKeysAsNamesOrNumbers)
{
    // The keys "0" and "14" are the numbers of Life5Days and FindStrangeNote, mixed here with a
    // name in one dictionary.
    const auto user = LoadSettings(
        R"({"Achievements":{"Life100Days":3,"0":1,"14":2},"LastIntercurrencyReward":"2024-12-31T23:59:59.250Z"})");
    EXPECT_EQ(user->Achievements->at(Achviment::Life100Days), 3);
    EXPECT_EQ(user->Achievements->at(Achviment::Life5Days), 1);
    EXPECT_EQ(user->Achievements->at(Achviment::FindStrangeNote), 2);
    EXPECT_EQ(user->GetScore(), 300);
    // Both sides are in UTC, so the time zone of the machine does not matter. The .250 must
    // survive as 250 milliseconds.
    EXPECT_EQ(user->LastIntercurrencyReward.Value().toUTC(),
        QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 250), Qt::UTC));
    EXPECT_THROW(LoadSettings(R"({"Achievements":{"Live5Days":1}})"), CorruptedRecord);
    EXPECT_THROW(LoadSettings(R"({"LastIntercurrencyReward":"yesterday"})"), CorruptedRecord);
}

TEST(UserData, TheRecordAndItsStoredFormShareOneAchievementDictionary)
{
    UserData user;
    const auto dto = std::static_pointer_cast<UserData::UserDataDataTransferObject>(user.ToDTO());
    // Compares pointers. The transfer object is therefore no snapshot: an achievement added to the
    // record after ToDTO also appears in it.
    EXPECT_EQ(dto->Achievements, user.Achievements);
    const auto loaded = std::static_pointer_cast<UserData>(user.FromDTO(dto));
    EXPECT_EQ(loaded->Achievements, dto->Achievements);
}

} // namespace
} // namespace tamzo::Save

/*
 * Checks the records of a character's progress: effects, levels, reputation, jobs, study, phone
 * and business. Most of the tests change a record through its methods, then read the observable
 * value back to see where it was clamped. Whether loading clamps too differs from record to
 * record: the phone does it, while reputation, job and business keep the stored number. Random
 * refusals of effects draw from the shared generator, which is seeded first so that the runs
 * repeat.
 */
#include "engine/core/Random.h"
#include "game/model/character/BuisnessData.h"
#include "game/model/character/DidAdorirData.h"
#include "game/model/character/EffectsData.h"
#include "game/model/character/JobData.h"
#include "game/model/character/LevelData.h"
#include "game/model/character/ReputationData.h"
#include "game/model/character/StudyData.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tamzo::Gameplay {
namespace {

using Effect = EffectsData::EffectData;
using EffectType = EffectsData::EffectType;

TEST(EffectsData, AnActiveEffectIsStrengthenedInPlaceUpToLevelThree)
{
    EffectsData effects;
    const auto first = std::make_shared<Effect>(120, 2);
    effects.TryAdd(EffectType::Inspiration, first);
    Engine::Lifetime owner;
    int replaced = 0;
    effects.Effects().Replaced.Subscribe(owner, [&] { ++replaced; });
    effects.TryAdd(EffectType::Inspiration, std::make_shared<Effect>(30, 2));
    // The object from the first call must stay in place, because holders of that pointer see the
    // new level through it. The shorter duration of the second effect does not replace the 120.
    EXPECT_EQ(effects.Effects().At(EffectType::Inspiration), first);
    EXPECT_EQ(first->Level, 3);
    EXPECT_EQ(first->Duration, 120);
    effects.TryAdd(EffectType::Inspiration, std::make_shared<Effect>(30, 2));
    EXPECT_EQ(first->Level, 3);
    EXPECT_EQ(replaced, 0);

    // Unlike a repeated TryAdd, Replace swaps the stored object and raises the Replaced event.
    effects.Replace(EffectType::Inspiration, std::make_shared<Effect>(5, 1));
    EXPECT_EQ(replaced, 1);
    effects.Remove(EffectType::Inspiration);
    EXPECT_EQ(effects.Effects().Count(), 0u);
}

TEST(EffectsData, RefusalChancesDecideAgainstADrawIncludingBothEnds)
{
    Engine::Random::Shared().Seed(11);
    EffectsData effects;
    // The value is the chance that an effect is refused: 0 lets every attempt through and 1 blocks
    // every one. A draw compared the wrong way at either end would show up within the 200 rounds.
    effects.EffectsAddDecreaseChance[EffectType::Nausea] = 0.0F;
    effects.EffectsAddDecreaseChance[EffectType::Weakness] = 1.0F;
    int added = 0;
    for (int i = 0; i < 200; ++i) {
        // Clears the effect of the previous round, otherwise its key would still be there and each
        // round would count as added. In the first round there is nothing to remove, and the call
        // must cope with that.
        effects.Remove(EffectType::Nausea);
        effects.TryAdd(EffectType::Nausea, std::make_shared<Effect>(10, 1));
        added += effects.Effects().ContainsKey(EffectType::Nausea) ? 1 : 0;
        effects.TryAdd(EffectType::Weakness, std::make_shared<Effect>(10, 1));
    }
    EXPECT_EQ(added, 200);
    EXPECT_FALSE(effects.Effects().ContainsKey(EffectType::Weakness));
}

TEST(LevelData, ExperienceRaisesLevelsAtTheNeedOfTheLevelTheCallBeganAt)
{
    struct Case
    {
        int iq;
        int startLevel;
        int added;
        int level;
        int experience;
        int points;
    };
    // A call that passes several levels charges each at the need of the starting level. From level
    // 51 the need is 1387, so 3000 pays for two levels and leaves 3000 - 2 x 1387 = 226. The step
    // from 50 to 51 still gives a skill point, but the steps after it up to 53 give none.
    const std::vector<Case> cases {
        {0, 1, 100, 2, 0, 1},
        {0, 1, 250, 3, 50, 2},
        {0, 1, 99, 1, 99, 0},
        // 10 IQ points give a bonus of floor(10 x 0.03 x 100) in single precision: 29, not 30.
        {10, 1, 100, 2, 29, 1},
        {0, 51, 3000, 53, 226, 0},
        {0, 50, 2700, 52, 34, 1},
        {0, 30, 480, 31, 0, 1},
    };
    for (const auto& c : cases) {
        LevelData leveling;
        leveling.Skills.Set(LevelData::Skill::IQ, c.iq);
        leveling.SetLevel(c.startLevel);
        // Points are compared as a difference, so whatever the record held before the experience
        // was added does not matter.
        const int pointsBefore = leveling.SkillPoints.Value();
        leveling.AddExperiance(c.added);
        EXPECT_EQ(leveling.Level().Value(), c.level) << c.startLevel << " + " << c.added;
        EXPECT_EQ(leveling.Experiance().Value(), c.experience) << c.startLevel << " + " << c.added;
        EXPECT_EQ(leveling.SkillPoints.Value() - pointsBefore, c.points) << c.startLevel << " + " << c.added;
    }
}

TEST(LevelData, TheNeedRisesFromTheFourteenthLevelToItsTopAtTheSeventyFifth)
{
    LevelData leveling;
    // The need is flat at 100 up to level 13, then climbs to 3000 at level 75 and stays there.
    // Levels 0 and 500 check that values outside the climb get the nearest end.
    const std::vector<std::pair<int, int>> needs {
        {0, 100}, {1, 100}, {13, 100}, {14, 104}, {30, 480}, {74, 2920}, {75, 3000}, {500, 3000}};
    for (const auto& [level, need] : needs) {
        leveling.SetLevel(level);
        EXPECT_EQ(leveling.GetExperianceToNextLevel(), need) << level;
    }
    EXPECT_FALSE(leveling.IsMax(LevelData::Skill::Charisma));
    leveling.Skills.Set(LevelData::Skill::Charisma, LevelData::MAX_SKILLPOINTS);
    EXPECT_TRUE(leveling.IsMax(LevelData::Skill::Charisma));
}

TEST(LevelData, ExperienceStopsAtItsLimitInsteadOfWrapping)
{
    LevelData leveling;
    leveling.SetLevel(std::numeric_limits<int>::max());
    // Added twice, so that a large amount meets what the first call left. A plain int sum could
    // overflow here, which is undefined in C++, and the level has no room to rise either.
    leveling.AddExperiance(std::numeric_limits<int>::max());
    leveling.AddExperiance(std::numeric_limits<int>::max());
    EXPECT_EQ(leveling.Level().Value(), std::numeric_limits<int>::max());
    EXPECT_GE(leveling.Experiance().Value(), 0);
}

TEST(ReputationData, ClampsToItsCeilingOnlyOnceItIsKnown)
{
    ReputationData reputation;
    // Until Max is given a value there is no ceiling, so 5000 is kept.
    reputation.Set(5000);
    EXPECT_EQ(reputation.Value().Value(), 5000);
    reputation.Max = 1000;
    reputation.Set(1200);
    EXPECT_EQ(reputation.Value().Value(), 1000);
    reputation.Set(-5);
    EXPECT_EQ(reputation.Value().Value(), 0);
    reputation.Set(990);
    reputation.Add(30);
    EXPECT_EQ(reputation.Value().Value(), 1000);
    // A loaded value is taken as stored, even above the 1000 used as the ceiling before.
    EXPECT_EQ(ReputationData::FromDTO({2000})->Value().Value(), 2000);

    ReputationData unbounded;
    unbounded.Set(std::numeric_limits<int>::max() - 1);
    // Even without a ceiling the sum stops at the largest int instead of wrapping to a negative
    // number.
    unbounded.Add(10);
    EXPECT_EQ(unbounded.Value().Value(), std::numeric_limits<int>::max());

    Engine::Lifetime owner;
    int heard = 0;
    reputation.Value().Skip(1).Subscribe(owner, [&] { ++heard; });
    // Announces the value again although it has not changed, so the subscriber hears exactly one
    // more.
    reputation.ForceNotify();
    EXPECT_EQ(heard, 1);
}

TEST(JobData, ReputationAndJobLevels)
{
    JobData job;
    // Each full 100 of reputation is worth 50: 999 holds nine full hundreds and gives 450, while
    // 99 gives nothing.
    for (const auto& [reputation, bonus] :
        std::vector<std::pair<int, int>> {{0, 0}, {99, 0}, {100, 50}, {999, 450}, {1000, 500}}) {
        job.SetReputation(reputation);
        EXPECT_EQ(job.CalculatedSalaryBonus(), bonus) << reputation;
    }
    job.SetReputation(1500);
    EXPECT_EQ(job.Reputation().Value(), 1000);
    job.SetReputation(20);
    job.AddReputation(-50);
    EXPECT_EQ(job.Reputation().Value(), 0);
    JobData::JobDataDataTransferObject stored;
    stored.Reputation = 1200;
    // The limit of 1000 applies to changes and not to loading, so 1200 stays.
    EXPECT_EQ(JobData::FromDTO(stored)->Reputation().Value(), 1200);

    job.SetJob(JobData::FullJobType::Chef);
    EXPECT_EQ(job.ActiveJob.Value(), JobData::FullJobType::Chef);
    // Choosing a job also marks the character as working, without a second call.
    EXPECT_TRUE(job.IsWorking.Value());

    JobData::JobLeveling leveling(1, 10);
    // The arguments are the gain, the need and the highest level. 10 + 30 reaches the need of 25,
    // so the level rises and the surplus of 15 is dropped.
    leveling.AddExperiance(30, 25, 5);
    EXPECT_EQ(leveling.Level.Value(), 2);
    EXPECT_EQ(leveling.Experiance().Value(), 0);
    // One call raises the level once at most, even though 100 would cover the need of 25 four
    // times.
    leveling.AddExperiance(100, 25, 5);
    EXPECT_EQ(leveling.Level.Value(), 3);
    JobData::JobLeveling top(5, 3);
    // At the highest level the gain is ignored and the experience stays at 3.
    top.AddExperiance(100, 25, 5);
    EXPECT_EQ(top.Level.Value(), 5);
    EXPECT_EQ(top.Experiance().Value(), 3);

    job.PartJobLevels.Set(JobData::JobType::Flyer, std::make_shared<JobData::JobLeveling>());
    job.AddPartJobExperiance(JobData::JobType::Flyer, 10, 10, 3);
    EXPECT_EQ(job.PartJobLevels.At(JobData::JobType::Flyer)->Level.Value(), 1);
}

TEST(StudyData, TheCourseEndsButTheEducationStays)
{
    StudyData study;
    study.Education.Set(StudyData::EducationType::School);
    EXPECT_EQ(study.LearningEducation(), StudyData::EducationType::School);
    study.Stage.Set(StudyData::StudyStage::Study);
    // During a course this names the education being worked towards, the one after school, and
    // otherwise the one already held.
    EXPECT_EQ(study.LearningEducation(), StudyData::EducationType::College);
    study.Days = 12;
    study.Visits.Set(0.5F);
    study.DaysBeforeIntermediateWork.Set(3);
    study.ExamLives.Set(2);
    std::vector<int> stages;
    Engine::Lifetime owner;
    study.Stage.Skip(1).Subscribe(
        owner, [&](StudyData::StudyStage stage) { stages.push_back(static_cast<int>(stage)); });
    study.Reset();
    // Reset returns the stage to 0 and announces it once. Subscribers would react twice if the
    // stage passed through another value on the way.
    EXPECT_EQ(stages, std::vector<int> {0});
    // The day count and the finished education survive a reset, while visits, the countdown to the
    // intermediate work and the exam lives go back to zero.
    EXPECT_EQ(study.Days, 12);
    EXPECT_EQ(study.Education.Value(), StudyData::EducationType::School);
    EXPECT_EQ(study.Visits.Value(), 0.0F);
    EXPECT_EQ(study.DaysBeforeIntermediateWork.Value(), 0);
    EXPECT_EQ(study.ExamLives.Value(), 0.0F);
}

TEST(DidAdorirData, ChargeAndBalanceKeepTheirBoundsWhenChangedAndLoaded)
{
    DidAdorirData phone;
    EXPECT_EQ(phone.Battary().Value(), 1.0F);
    phone.SetMoney(200);
    phone.AddMoney(-500);
    EXPECT_EQ(phone.Money().Value(), 0);
    phone.SetMoney(std::numeric_limits<int>::max());
    // A balance at the largest int stays there, just as a debt stops at 0: 200 - 500 gives 0.
    phone.AddMoney(1);
    EXPECT_EQ(phone.Money().Value(), std::numeric_limits<int>::max());
    phone.AddBattary(-1.5F);
    EXPECT_EQ(phone.Battary().Value(), 0.0F);

    // The stored form gives the charge first and the money second, and both are clamped on
    // loading.
    EXPECT_EQ(DidAdorirData::FromDTO({1.3F, 350})->Battary().Value(), 1.0F);
    EXPECT_EQ(DidAdorirData::FromDTO({1.3F, 350})->Money().Value(), 350);
    EXPECT_EQ(DidAdorirData::FromDTO({0.5F, -20})->Money().Value(), 0);
}

TEST(BuisnessData, ReputationStaysWithinItsBoundsExceptAsLoaded)
{
    BuisnessData buisness;
    buisness.SetReputation(0.6F);
    buisness.AddReputation(-0.5F);
    // The floor is 0.3 and not zero: 0.6 - 0.5 would give 0.1.
    EXPECT_FLOAT_EQ(buisness.Reputation().Value(), 0.3F);
    buisness.SetReputation(2);
    EXPECT_EQ(buisness.Reputation().Value(), 1.0F);
    BuisnessData::BuisnessDataDataTransferObject stored;
    stored.Reputation = 0.1F;
    const auto loaded = BuisnessData::FromDTO(stored);
    EXPECT_FLOAT_EQ(loaded->Reputation().Value(), 0.1F);
    // A change of zero still applies the bounds, so the loaded 0.1 rises to 0.3 at the first call.
    loaded->AddReputation(0.0F);
    EXPECT_FLOAT_EQ(loaded->Reputation().Value(), 0.3F);
}

} // namespace
} // namespace tamzo::Gameplay

/*
 * Runs each instant step as a one-step sequence on a real player and world and checks both the
 * answer and the state left behind. Instant steps finish inside Trigger, so no frame loop is
 * needed and results can be read straight after a run. A second sequence serves as the failure
 * sequence, and its completions are counted to show when a step started it. Several tests also
 * compare the preview from GetSummary with what a run really applies, because the two can differ.
 */
#include "engine/core/Random.h"
#include "game/model/character/Player.h"
#include "game/model/world/World.h"
#include "game/simulation/actions/ConstructableAddition.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/ItemOperationsConstructable.h"
#include "game/simulation/actions/steps/JobExperianceConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/RandomizeConstructable.h"
#include "game/simulation/actions/steps/RecipeOperationsConstructable.h"
#include "game/simulation/actions/steps/TimeSpendConstructable.h"
#include "game/simulation/actions/steps/UpdateCharacterActivityConstructable.h"
#include "game/simulation/actions/steps/UpdateCharacterPropertyConstructable.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>

using namespace tamzo;
using namespace tamzo::Gameplay;
using A = Attributable::AttributeType;
using Item = GameData::ItemSO::ItemType;

namespace {

class InstantStepsTest : public ::testing::Test
{
protected:
    InstantStepsTest()
    {
        // Both sequences share one player and world, so whatever a failure sequence does lands in
        // the same state the test reads.
        sequence.Initialize(&player, &world, nullptr);
        fallback.Initialize(&player, &world, nullptr);
        QObject::connect(&sequence, &GameTriggersConstructor::completeEvent, [this] { ++completed; });
        QObject::connect(&sequence, &GameTriggersConstructor::failedEvent, [this] { ++failed; });
        QObject::connect(&fallback, &GameTriggersConstructor::completeEvent, [this] { ++fallbacks; });
    }

    /// Runs the one step as a whole sequence and answers whether it went on.
    bool Run(const std::shared_ptr<Constructable>& step)
    {
        // The answer comes from whether the counter moved during the call, so this works only for
        // steps that finish inside Trigger. The counters are never reset between runs; tests
        // compare running totals.
        const int before = completed;
        sequence.SetSequence({step});
        sequence.Trigger();
        return completed > before;
    }

    void Carry(Item type, int count, float durability = 1.0F)
    {
        player.Inventory->AddItemAsSingle(std::make_shared<ItemData>(type, durability, count));
    }

    Player player;
    World world;
    GameTriggersConstructor sequence;
    GameTriggersConstructor fallback;
    int completed = 0;
    int failed = 0;
    int fallbacks = 0;
};

} // namespace

TEST_F(InstantStepsTest, MoneyRefusesAShortfallByItsFixedAmountAndStartsTheFailureSequence)
{
    auto pay = std::make_shared<MoneyOperationsConstructable>();
    pay->Build(&sequence, -50, &fallback);

    // One short of the fee: the step refuses, takes nothing and starts the fallback once. Exactly
    // 50 is enough and leaves 0.
    player.Money.Set(49);
    EXPECT_FALSE(Run(pay));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(player.Money.Value(), 49);

    player.Money.Set(50);
    EXPECT_TRUE(Run(pay));
    EXPECT_EQ(player.Money.Value(), 0);
    EXPECT_EQ(fallbacks, 1);

    // Two bottles at a price of 5 with a multiplier of 0.25 are worth 2.5, which rounds to 2.
    Carry(Item::Bottle, 2);
    world.BottlesSellPrice.Set(5);
    auto earn = std::make_shared<MoneyOperationsConstructable>();
    earn->Build(&sequence, 100, nullptr,
        {ConstructableAddition(ConstructableAddition::ValueType::BottlesInInventoryPrice, 0.25F)});
    // The bottles' 2 is added to the fixed 100, and the preview agrees with the amount the run
    // pays out.
    EXPECT_EQ(earn->GetSummary().MoneyValue, 102);
    EXPECT_TRUE(Run(earn));
    EXPECT_EQ(player.Money.Value(), 102);

    // Money stops at its limits: a rich character earning more stays rich, and even the largest fee of
    // all is more than the richest character can pay.
    player.Money.Set(std::numeric_limits<int>::max() - 10);
    // Adding 102 to a balance 10 below the largest int would overflow, so the sum has to stop at
    // the limit instead of wrapping round to a debt.
    EXPECT_TRUE(Run(earn));
    EXPECT_EQ(player.Money.Value(), std::numeric_limits<int>::max());
    auto ruin = std::make_shared<MoneyOperationsConstructable>();
    // The smallest int has no positive counterpart: its size is one more than the largest int. A
    // check that simply negated the fee as an int would overflow, and this case guards against
    // that.
    ruin->Build(&sequence, std::numeric_limits<int>::min(), nullptr);
    EXPECT_FALSE(Run(ruin));
    EXPECT_EQ(player.Money.Value(), std::numeric_limits<int>::max());
}

TEST_F(InstantStepsTest, AdditionsReadBottlesAndTrainedCharacteristics)
{
    Carry(Item::Bottle, 3);
    Carry(Item::Bottle, 4);
    Carry(Item::Knife, 1);
    world.BottlesSellPrice.Set(3);
    using V = ConstructableAddition::ValueType;
    // Both bottle stacks count and the knife does not: 7 bottles * price 3 * multiplier 0.5 =
    // 10.5.
    EXPECT_FLOAT_EQ(ConstructableAddition(V::BottlesInInventoryPrice, 0.5F).GetValue(player, world), 10.5F);
    // The multiplier does not apply to BottlesCount: 7 bottles give 7, not 3.5.
    EXPECT_FLOAT_EQ(ConstructableAddition(V::BottlesCount, 0.5F).GetValue(player, world), 7.0F);
    EXPECT_FLOAT_EQ(ConstructableAddition(V::CharacteristicPowerTotal, 3.0F).GetValue(player, world), 0.0F);
    player.Characteristics->Characteristics.Set(CharacteristicData::CharacteristicType::Power, 0.6F);
    // A Power of 0.6 counts for 0.3 despite the multiplier of 3; the random-branch test below gets
    // the same 0.3 with a multiplier of 1.
    EXPECT_FLOAT_EQ(ConstructableAddition(V::CharacteristicPowerTotal, 3.0F).GetValue(player, world), 0.3F);
}

TEST_F(InstantStepsTest, AnAttributeLossIsReducedOnceInThePreviewAndTwiceWhenApplied)
{
    player.Attributes.at(A::Satiety)->SetReductionModificator(0.3F);
    auto step = std::make_shared<AddAttributesConstructable>();
    step->Build(&sequence, AddAttributesConstructable::Values {{A::Satiety, -10.0F}, {A::Health, -20.0F}});
    const auto preview = step->GetSummary();
    // The preview applies the reduction of 0.3 once: -10 * 0.7 = -7. Health has no reduction set,
    // so its -20 stays whole.
    EXPECT_FLOAT_EQ(preview.Attributes.at(A::Satiety), -7.0F);
    EXPECT_FLOAT_EQ(preview.Attributes.at(A::Health), -20.0F);

    EXPECT_TRUE(Run(step));
    // The run takes the already reduced -7 and reduces it again as the attribute changes: -7 * 0.7
    // = -4.9, leaving 95.1.
    EXPECT_NEAR(player.Attributes.at(A::Satiety)->Value().Value(), 100.0F - 4.9F, 1e-4);
    EXPECT_FLOAT_EQ(player.Attributes.at(A::Health)->Value().Value(), 80.0F);
}

TEST_F(InstantStepsTest, AttributeRangesRollBetweenBothEndsAndPreviewAndRunAreSeparateDraws)
{
    // A fixed seed on the shared generator makes the twenty draws repeatable.
    Engine::Random::Shared().Seed(11);
    auto step = std::make_shared<AddAttributesConstructable>();
    step->Build(&sequence, AddAttributesConstructable::Ranges {{A::Happiness, {-30.0F, -10.0F}}});
    int differing = 0;
    for (int i = 0; i < 20; ++i) {
        // Starting from 100 each time makes the difference below the rolled loss itself, with no
        // earlier loss mixed in.
        player.Attributes.at(A::Happiness)->Set(100.0F);
        const float previewed = step->GetSummary().Attributes.at(A::Happiness);
        EXPECT_GE(previewed, -30.0F);
        EXPECT_LE(previewed, -10.0F);
        Run(step);
        const float applied = player.Attributes.at(A::Happiness)->Value().Value() - 100.0F;
        // GetSummary and the run each roll for themselves, so a previewed loss is no promise of
        // the one applied.
        differing += applied != previewed ? 1 : 0;
    }
    // Leaves room for a few chance matches; if the run reused the previewed roll, the two would
    // agree in general.
    EXPECT_GT(differing, 15);
}

TEST_F(InstantStepsTest, TheRandomBranchKeepsItsGrownChanceFromRunToRun)
{
    // Two bottles counted by a `BottlesCount` term add 2 each run: the chance saturates at 1 at once.
    Carry(Item::Bottle, 2);
    auto branch = std::make_shared<RandomizeConstructable>();
    branch->Build(
        &sequence, 0.0F, {ConstructableAddition(ConstructableAddition::ValueType::BottlesCount, 1.0F)});
    // The chance starts at 0, so this can succeed only because the terms are added before the
    // roll, not after it.
    EXPECT_TRUE(Run(branch));
    EXPECT_FLOAT_EQ(branch->Chance(), 1.0F);

    // A chance of 0.2 that grows by 0.3 per run: 0.5 on the first run, 0.8 on the second.
    player.Characteristics->Characteristics.Set(CharacteristicData::CharacteristicType::Power, 0.6F);
    auto growing = std::make_shared<RandomizeConstructable>();
    growing->Build(&sequence, 0.2F,
        {ConstructableAddition(ConstructableAddition::ValueType::CharacteristicPowerTotal, 1.0F)});
    // The outcome is left to luck and ignored; only the growth of the chance is checked. Power 0.6
    // adds 0.3 per run, and the sum is kept inside the step.
    Run(growing);
    EXPECT_FLOAT_EQ(growing->Chance(), 0.5F);
    Run(growing);
    EXPECT_FLOAT_EQ(growing->Chance(), 0.8F);

    auto never = std::make_shared<RandomizeConstructable>();
    // With no terms nothing is added, so a chance of 0 must never succeed, however often it is
    // tried.
    never->Build(&sequence, 0.0F);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(Run(never));
}

TEST_F(InstantStepsTest, ItemStepsAddRemoveAndRequireStackByStack)
{
    auto catalogue = std::make_shared<GameData::ItemsDictSO>();
    // The catalogue's limit splits added items: 7 bottles at 5 per stack become stacks of 5 and 2.
    catalogue->Items[Item::Bottle].MaxCount = 5;
    catalogue->Items[Item::Knife].MaxCount = 1;

    auto add = std::make_shared<ItemOperationsConstructable>();
    // Equal ends of the durability range leave nothing to chance, so every added bottle has 0.5.
    add->Build(&sequence, ItemOperationsConstructable::OperationType::Add, catalogue,
        {{Item::Bottle, 7, {0.5F, 0.5F}}}, nullptr);
    EXPECT_TRUE(Run(add));
    ASSERT_EQ(player.Inventory->Storage.Count(), 2U);
    EXPECT_EQ(player.Inventory->Storage[0]->Count.Value(), 5);
    EXPECT_FLOAT_EQ(player.Inventory->Storage[1]->Durabilty().Value(), 0.5F);

    // Each stack is tested on its own: stacks of 5 and 2 do not hold 6 bottles.
    auto require = std::make_shared<ItemOperationsConstructable>();
    require->Build(&sequence, ItemOperationsConstructable::OperationType::Require, catalogue,
        {{Item::Bottle, 6, {0.0F, 1.0F}}}, &fallback);
    EXPECT_FALSE(Run(require));
    EXPECT_EQ(fallbacks, 1);
    require->Build(&sequence, ItemOperationsConstructable::OperationType::Require, catalogue,
        {{Item::Bottle, 2, {0.6F, 1.0F}}}, nullptr);
    EXPECT_FALSE(Run(require)) << "both stacks have the durability 0.5, outside 0.6..1";
    require->Build(&sequence, ItemOperationsConstructable::OperationType::Require, catalogue,
        {{Item::Bottle, 5, {0.5F, 0.5F}}}, nullptr);
    // The stack of 5 meets both the count and the durability, whose bounds are inclusive. Require
    // only looks, so both stacks are still there afterwards.
    EXPECT_TRUE(Run(require));
    EXPECT_EQ(player.Inventory->Storage.Count(), 2U);

    auto remove = std::make_shared<ItemOperationsConstructable>();
    // Removal does not go by the durability range: the bottles have 0.5, yet a range of 1..1 still
    // takes three of them.
    remove->Build(&sequence, ItemOperationsConstructable::OperationType::Remove, catalogue,
        {{Item::Bottle, 3, {1.0F, 1.0F}}, {Item::Knife, 1, {1.0F, 1.0F}}}, nullptr);
    EXPECT_FALSE(Run(remove)) << "no knife in the bag";
    ASSERT_EQ(player.Inventory->Storage.Count(), 1U) << "the bottles taken before the refusal stay taken";
    // 7 - 3 = 4 bottles in one stack: the stack of 2 is used up and one more comes from the stack
    // of 5. Items are handled in list order without a rollback, so the missing knife does not
    // bring them back.
    EXPECT_EQ(player.Inventory->Storage[0]->Count.Value(), 4);

    // A full bag refuses what does not fit.
    for (int i = 0; i < 7; ++i)
        Carry(Item::Knife, 1);
    // The bottle stack and the seven knives fill the bag, and with a limit of 1 per stack the new
    // knife cannot join an old one.
    auto knife = std::make_shared<ItemOperationsConstructable>();
    knife->Build(&sequence, ItemOperationsConstructable::OperationType::Add, catalogue,
        {{Item::Knife, 1, {1.0F, 1.0F}}}, nullptr);
    EXPECT_FALSE(Run(knife));
}

TEST_F(InstantStepsTest, PropertyStepsComputeRoundAndClampEachTarget)
{
    using P = UpdateCharacterPropertyConstructable::Property;
    using O = UpdateCharacterPropertyConstructable::Operation;
    // One step serves all the cases; each Build replaces the settings of the one before.
    auto step = std::make_shared<UpdateCharacterPropertyConstructable>();

    player.Job->SetReputation(990);
    step->Build(&sequence, P::JobReputation, O::Add, 50.0F);
    EXPECT_TRUE(Run(step));
    // 990 + 50 would be 1040, but reputation stops at 1000 even though no range is passed to
    // Build.
    EXPECT_EQ(player.Job->Reputation().Value(), 1000);

    // The last argument is the range the result is held to: two runs give 0.5, and five more would
    // reach 1.75 but stop at 1.
    step->Build(&sequence, P::StudyVisits, O::Add, 0.25F, {}, {0.0F, 1.0F});
    Run(step);
    Run(step);
    EXPECT_FLOAT_EQ(player.Study->Visits.Value(), 0.5F);
    // Visiting is marked from the first progress on, well before the visits reach 1.
    EXPECT_TRUE(player.Study->WasVisited.Value());
    for (int i = 0; i < 5; ++i)
        Run(step);
    EXPECT_FLOAT_EQ(player.Study->Visits.Value(), 1.0F);

    // Ints round halves to even: 2.5 minutes set give 2.
    step->Build(&sequence, P::FitnessCenterHours, O::Set, 2.5F);
    Run(step);
    EXPECT_EQ(player.Characteristics->FitnessCenterHours.Value(), 2);

    // The target is a flag, so adding 1 to its unset value turns it on.
    step->Build(&sequence, P::StudyGoToLastExam, O::Add, 1.0F);
    Run(step);
    EXPECT_TRUE(player.Study->ExamWasVisited.Value());

    step->Build(&sequence, P::PlayerExperiance, O::Set, 100.9F);
    Run(step);
    // Only experience is written; the level follows from it.
    EXPECT_EQ(player.Leveling->Level().Value(), 2);

    // The cast makes a value that has no property behind it, to show that an unknown target does
    // not stop a sequence.
    step->Build(&sequence, static_cast<P>(7), O::Set, 5.0F);
    EXPECT_TRUE(Run(step)) << "a property outside the table writes nothing and still goes on";
}

TEST_F(InstantStepsTest, ActivityAndRecipeSteps)
{
    using Activity = CharacteristicData::ActivityType;
    using Type = UpdateCharacterActivityConstructable::UpdateType;
    auto train = std::make_shared<UpdateCharacterActivityConstructable>();
    train->Build(&sequence, Activity::LiftingDumbbells, Type::Characteristic, 0.7F);
    Run(train);
    Run(train);
    // 0.7 + 0.7 = 1.4 is held to 1, the upper limit of a characteristic here.
    EXPECT_FLOAT_EQ(
        player.Characteristics->Characteristics.At(CharacteristicData::CharacteristicType::Power), 1.0F);

    train->Build(&sequence, Activity::Bathhouse, Type::Characteristic, 0.5F);
    Run(train);
    // The single entry is the Power trained above; an activity without a characteristic must not
    // add one.
    EXPECT_EQ(player.Characteristics->Characteristics.Count(), 1U) << "the bathhouse trains nothing";

    train->Build(&sequence, Activity::Bathhouse, Type::ReloadTime, 60.5F);
    Run(train);
    Run(train);
    // Each run adds a whole 60 out of 60.5, so two runs give 120; rounding only the total could
    // not give that.
    EXPECT_EQ(player.Characteristics->ActivityReloadTime.At(Activity::Bathhouse), 120);

    using R = GameData::RecipeSO::RecipeType;
    auto learn = std::make_shared<RecipeOperationsConstructable>();
    learn->Build(&sequence, R::Bichroll, RecipeOperationsConstructable::Operation::Add);
    Run(learn);
    Run(learn);
    // Learning a known recipe again goes on without storing a duplicate.
    EXPECT_EQ(player.Recipes.Count(), 1U);
    learn->Build(&sequence, R::Bichroll, RecipeOperationsConstructable::Operation::Remove);
    EXPECT_TRUE(Run(learn));
    EXPECT_EQ(player.Recipes.Count(), 0U);
}

TEST_F(InstantStepsTest, JobExperienceFollowsTheLevelTable)
{
    auto job = std::make_shared<GameData::JobSO>();
    // Two runs of 6 make 12, which passes the 10 of the first entry and raises the level from 0 to
    // 1.
    job->Levels = {{10, 100}, {20, 150}, {30, 200}};
    player.Job->PartJobLevels.Set(GameData::JobSO::JobType::Flyer, std::make_shared<JobData::JobLeveling>());
    auto step = std::make_shared<JobExperianceConstructable>();
    step->Build(&sequence, 6, job, GameData::JobSO::JobType::Flyer);
    Run(step);
    Run(step);
    const auto leveling = player.Job->PartJobLevels.TryGet(GameData::JobSO::JobType::Flyer);
    ASSERT_TRUE(leveling.has_value());
    EXPECT_EQ((*leveling)->Level.Value(), 1);
    // The 2 points beyond the threshold are dropped, not carried over to the next level.
    EXPECT_EQ((*leveling)->Experiance().Value(), 0) << "experience returns to 0 at a level-up";
    // A gain of 0 must leave the new level alone.
    step->SetExperiance(0);
    Run(step);
    EXPECT_EQ((*leveling)->Level.Value(), 1);
}

TEST_F(InstantStepsTest, PreviewAddsTheTimeSpanAtCurrentRatesAndNamesEveryAttribute)
{
    auto hunger = std::make_shared<AddAttributesConstructable>();
    hunger->Build(&sequence, AddAttributesConstructable::Values {{A::Satiety, -10.0F}});
    auto hour = std::make_shared<TimeSpendConstructable>();
    hour->Build(&sequence, {60, 60});
    sequence.SetSequence({hunger, hour});
    // Rates from different sources add up: -0.03 - 0.02 = -0.05 per minute.
    player.Attributes.at(A::Satiety)->SetPerMinute(Attribute::PerMinuteSource::DifficultyInitial, -0.03F);
    player.Attributes.at(A::Satiety)->SetPerMinute(Attribute::PerMinuteSource::Weather, -0.02F);
    player.Attributes.at(A::Health)->Set(-20.0F);

    // In each entry x is the current value and y the expected change, not the resulting value.
    const auto preview = sequence.GetPreAttributes(sequence.GetSummary());
    ASSERT_EQ(preview.size(), 5U);
    // The step's -10 and an hour at -0.05 per minute, which is -3, make -13.
    EXPECT_NEAR(preview.at(A::Satiety).y, -13.0F, 1e-4);
    EXPECT_FLOAT_EQ(preview.at(A::Satiety).x, 100.0F);
    EXPECT_FLOAT_EQ(preview.at(A::Health).x, 0.0F) << "a negative value previews from 0";
    // No step or rate touches Cheerfulness, yet it is listed with a change of 0, as part of the
    // full set of five.
    EXPECT_FLOAT_EQ(preview.at(A::Cheerfulness).y, 0.0F);
    EXPECT_EQ(sequence.GetSummary().MoneyValue, 0);
}

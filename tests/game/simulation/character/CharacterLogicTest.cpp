/*
 * Drives the character logic and its health, satiety and cheerfulness machines through a save
 * slot: tests set attributes or add minutes, then read states, rates and effects. A deficit in one
 * attribute writes a drain on others, so the machines influence each other through the shared
 * slot. What is changed before Start acts as a loaded save, and what is changed later acts as
 * play. Most transitions happen within the call that changes the value; falling asleep also needs
 * frames, since it waits for a flash.
 */
#include "game/simulation/character/CharacterLogic.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsJournal.h"
#include "game/model/config/DifficultysDictSO.h"
#include "game/model/config/ReputationsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "tests/game/simulation/FakeEffect.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <sstream>

using namespace tamzo;
using namespace tamzo::Gameplay;
using A = Attributable::AttributeType;
using Source = Attribute::PerMinuteSource;
using Health = CharacterStates::HealthState;
using Satiety = CharacterStates::SatietyState;
using Cheer = CharacterStates::CheerfulnessState;

namespace {

/// Thresholds at -50; a deficit of health drains satiety and cheerfulness, one of satiety drains health.
std::shared_ptr<GameData::DifficultysDictSO> Difficulties()
{
    auto dict = std::make_shared<GameData::DifficultysDictSO>();
    // Both levels get the same numbers, so a difference between them in a test comes from the
    // level itself and not from this table.
    for (const auto level :
        {GameData::DifficultySO::Difficulty::Normal, GameData::DifficultySO::Difficulty::Hard}) {
        GameData::DifficultySO difficulty;
        difficulty.Attributes = {{A::Satiety, -1.0F}, {A::Cheerfulness, -0.5F}};
        for (const auto type : {A::Health, A::Satiety, A::Cheerfulness, A::Happiness, A::Temperature})
            difficulty.MinimalAttributes[type] = -50.0F;
        // These are the rates per minute at the threshold, and the depth of the deficit scales
        // them: health at -20 of -50 costs cheerfulness 0.4 x 0.4 = 0.16 a minute.
        difficulty.NegativeAttributes = {
            {A::Health, {{A::Satiety, -0.2F}, {A::Cheerfulness, -0.4F}}}, {A::Satiety, {{A::Health, -0.1F}}}};
        difficulty.FallASleepAttributes = {{A::Happiness, -10.0F}};
        difficulty.FallAsleepCheerfulnessSet = 10.0F;
        // With the upper bound excluded this range holds one value, so the tests can expect
        // exactly 120 minutes of sleep.
        difficulty.FallASleepTimeRange = {120, 121};
        dict->Difficultys[level] = difficulty;
    }
    return dict;
}

std::shared_ptr<GameData::ReputationsDictSO> Reputations()
{
    auto dict = std::make_shared<GameData::ReputationsDictSO>();
    // The types get 100, 200 and 300 in this order, so a maximum given to the wrong type would
    // show.
    int max = 100;
    for (const auto type :
        {GameData::ReputationSO::ReputationType::General, GameData::ReputationSO::ReputationType::Homeless,
            GameData::ReputationSO::ReputationType::Gopniks}) {
        dict->Reputations[type].Max = max;
        max += 100;
    }
    return dict;
}

class CharacterLogicTest : public Test::QmlTest
{
protected:
    CharacterLogicTest()
    {
        tamzo::Test::TestScope::Register();
        tamzo::Test::FakeEffect::Register();
        // The hook has to be set before Start makes the scene, and it captures this fixture, so it
        // may not stay set after the test.
        tamzo::Test::TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(slot);
            container.RegisterInstance(Difficulties());
            container.RegisterInstance(Reputations());
        };
    }
    void TearDown() override { tamzo::Test::TestScope::Offer() = nullptr; }

    /// The scene with a flash whose falling-asleep steps take `flashSeconds` each (none: no steps).
    void Start(double flashSeconds = 0.5)
    {
        // An empty list gives the flash nothing to play, which is the case where sleep has to come
        // without it.
        const QByteArray steps = flashSeconds > 0.0 ? QByteArray("[darken, lighten]") : QByteArray("[]");
        // The number is spliced into the QML text for both fade steps, so the middle of the flash
        // falls at flashSeconds and its end at twice that.
        const QByteArray seconds = QByteArray::number(flashSeconds);
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Game.Simulation
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    components: [center, flash, fade]
    Item { id: centerBlock }
    Item { id: centerText }
    Label { id: centerLabel }
    CenterText { id: center; blockRaycast: centerBlock; text: centerText; textTmp: centerLabel }
    Item { id: fadeObject; Rectangle { id: fadeImage } }
    FadeTransition { id: fade; gameObject: fadeObject; image: fadeImage }
    FadeTransitionConfigSO { id: darken; duration: )"
                      + seconds + R"( }
    FadeTransitionConfigSO { id: lighten; duration: )"
                      + seconds + R"( }
    UIOneShotEffect {
        id: flash
        blinkGreen: []; blinkYellow: []; blinkRed: []; fastSleep: []; itemBuyedString: "UI/bought"
        fallAsleep: )" + steps
                      + R"(
    }
    FakeEffect { id: dying; objectName: "dying" }
    FakeEffect { id: death; objectName: "death" }
    FakeEffect { id: drowsy; objectName: "drowsy" }
    ParticleSystem { id: crumbSystem }
    ParticlesEmissionAnimator { id: crumbs; particleSystem: crumbSystem }
    FirebaseAnalyticsSender { id: sender; objectName: "sender" }
    CharacterHealthMachine { id: health; objectName: "health"; dyingEffect: dying; deathEffect: death; analyticsSender: sender }
    CharacterSatietyMachine { id: satiety; objectName: "satiety"; starveParticles: crumbs }
    CharacterCheerfulnessMachine { id: cheer; objectName: "cheer"; fallAsleepEffect: drowsy }
    CharacterLogic { objectName: "logic"; healthMachine: health; satietyMachine: satiety; cheerfulnessMachine: cheer }
})"),
            nullptr);
        logic = Find<CharacterLogic>("logic");
        health = Find<CharacterHealthMachine>("health");
        satiety = Find<CharacterSatietyMachine>("satiety");
        cheer = Find<CharacterCheerfulnessMachine>("cheer");
        // A slot loaded in deficit enters its states inside the logic's Initialize, so the sender
        // gets its provider before that.
        Find<Analytics::FirebaseAnalyticsSender>("sender")->Initialize(
            std::make_shared<Analytics::FirebaseAnalyticsProvider>());
        logic->Initialize();
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }

    Attribute& Of(A type) { return *slot->Player->Attributes.at(type); }
    float Value(A type) { return Of(type).Value().Value(); }
    tamzo::Test::FakeEffect& Effect(const char* name) { return *Find<tamzo::Test::FakeEffect>(name); }

    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    CharacterLogic* logic = nullptr;
    CharacterHealthMachine* health = nullptr;
    CharacterSatietyMachine* satiety = nullptr;
    CharacterCheerfulnessMachine* cheer = nullptr;
};

} // namespace

TEST_F(CharacterLogicTest, TheFirstClockEventIsSkippedAndLaterOnesIntegrateTheRates)
{
    // This rate stands for one left over in a save; Start has to drop it, or the sum below would
    // be -4 instead of -1.
    Of(A::Satiety).SetPerMinute(Source::Weather, -3.0F);
    Start();
    EXPECT_FALSE(Of(A::Satiety).PerMinute().ContainsKey(Source::Weather)) << "the tables start anew";
    EXPECT_FLOAT_EQ(Of(A::Satiety).PerMinuteSummary(), -1.0F);
    // The maximum comes from the offered table, where the second type gets 200.
    EXPECT_EQ(slot->Player->Reputations.at(GameData::ReputationSO::ReputationType::Homeless)->Max, 200);

    slot->World->AddTime(1);
    EXPECT_FLOAT_EQ(Value(A::Satiety), 100.0F);
    slot->World->AddTime(1);
    EXPECT_FLOAT_EQ(Value(A::Satiety), 99.0F);
    // Satiety falls from 99 by 60 x 1 to 39. Cheerfulness loses 0.5 over each of the 61 counted
    // minutes, 30.5 in all, which leaves 69.5 of 100.
    slot->World->AddTime(60);
    EXPECT_FLOAT_EQ(Value(A::Satiety), 39.0F);
    EXPECT_FLOAT_EQ(Value(A::Cheerfulness), 69.5F);
}

TEST_F(CharacterLogicTest, StarvingTakesItsAmountOnEnteringAndEndsAtZero)
{
    Start();
    // Starting at 1 makes the next change cross zero and land on -1, so the amount taken on
    // entering is 1 / 50 = 0.02.
    Of(A::Satiety).Set(1.0F);
    Of(A::Satiety).Add(-2.0F);
    EXPECT_EQ(satiety->GetCurrentStateEnumValue(), Satiety::STARVING);
    EXPECT_FLOAT_EQ(satiety->Starving().Amount->Value(), 0.02F);
    Of(A::Satiety).Add(-20.0F);
    // Satiety is now -21, which would give 0.42, but the amount keeps its value from the entry.
    // The drain on health, checked next, does follow the new value.
    EXPECT_FLOAT_EQ(satiety->Starving().Amount->Value(), 0.02F);
    // The deficit drains health by 0.1 per minute at the threshold, in proportion before it.
    EXPECT_FLOAT_EQ(Of(A::Health).PerMinute().At(Source::NegativeFromSatiety), -0.1F * (-21.0F / -50.0F));

    // From -21 this leads to 9. Leaving the deficit clears both the amount and the drain on
    // health, so neither outlasts the state.
    Of(A::Satiety).Add(30.0F);
    EXPECT_EQ(satiety->GetCurrentStateEnumValue(), Satiety::NORMAL);
    EXPECT_EQ(satiety->Starving().Amount, nullptr);
    EXPECT_FALSE(Of(A::Health).PerMinute().ContainsKey(Source::NegativeFromSatiety));
}

TEST_F(CharacterLogicTest, SleepDeprivationFollowsEveryChange)
{
    Start();
    // Unlike the amount of starving, this one follows the value: 5 / 50 = 0.1 here and 10 / 50 =
    // 0.2 after the next change.
    Of(A::Cheerfulness).Set(-5.0F);
    EXPECT_EQ(cheer->GetCurrentStateEnumValue(), Cheer::SLEEP_DEPRIVATION);
    EXPECT_FLOAT_EQ(Effect("drowsy").Amount, 0.1F);
    Of(A::Cheerfulness).Set(-10.0F);
    EXPECT_FLOAT_EQ(Effect("drowsy").Amount, 0.2F);
    // Zero itself already counts as recovered, so the state ends without a positive value.
    Of(A::Cheerfulness).Set(0.0F);
    EXPECT_EQ(cheer->GetCurrentStateEnumValue(), Cheer::NORMAL);
    EXPECT_FALSE(Effect("drowsy").Playing);
}

TEST_F(CharacterLogicTest, ExhaustionPutsTheCharacterToSleepAtTheMiddleOfTheFlash)
{
    Start(0.5);
    const int before = slot->World->Time().Value();
    // A value past the threshold of -50 goes straight to falling asleep, with no stop at sleep
    // deprivation.
    Of(A::Cheerfulness).Set(-60.0F);
    EXPECT_EQ(cheer->GetCurrentStateEnumValue(), Cheer::FALL_ASLEEP);
    Of(A::Cheerfulness).Set(-55.0F);
    EXPECT_EQ(cheer->GetCurrentStateEnumValue(), Cheer::FALL_ASLEEP)
        << "a value still negative changes nothing";
    // Entering the state spends no time yet; the minutes pass at the middle of the flash, when the
    // screen has gone dark.
    EXPECT_EQ(slot->World->Time().Value(), before);

    // At 60 frames a second this is about 0.67 seconds, past the middle of the flash at 0.5 and
    // before its end at 1.
    Frames(40);
    EXPECT_EQ(slot->World->Time().Value(), before + 120);
    EXPECT_FLOAT_EQ(Value(A::Happiness), 90.0F) << "the falling-asleep changes apply once";
    // Cheerfulness is set to 10, not raised by 10, so the earlier -55 leaves no trace.
    EXPECT_FLOAT_EQ(Value(A::Cheerfulness), 10.0F);
    EXPECT_EQ(cheer->GetCurrentStateEnumValue(), Cheer::NORMAL);
    // Two more seconds carry the flash past its end, which must not spend the minutes a second
    // time.
    Frames(120);
    EXPECT_EQ(slot->World->Time().Value(), before + 120);
}

TEST_F(CharacterLogicTest, AFlashThatCannotPlayStillEndsInSleep)
{
    Start(0.0);
    const int before = slot->World->Time().Value();
    Of(A::Cheerfulness).Set(-60.0F);
    // One second is not enough for sleep to come without a flash. The longer run below is, so the
    // wait ends somewhere between one and seven seconds.
    Frames(60);
    EXPECT_EQ(slot->World->Time().Value(), before);
    Frames(60 * 6);
    EXPECT_EQ(slot->World->Time().Value(), before + 120);
    EXPECT_EQ(cheer->GetCurrentStateEnumValue(), Cheer::NORMAL);
}

TEST_F(CharacterLogicTest, RebirthSavesOnceThenTheCharacterDiesAndIsRevived)
{
    Tests::TempFolder folder;
    // The journal is declared after the folder and so is destroyed first, while the folder object
    // it writes under still exists.
    Engine::AnalyticsJournal journal(folder.Path());
    slot->World->DayNumber.Set(12);
    slot->Player->Effects->TryAdd(
        GameData::PlayerEffectSO::EffectType::Reborn, std::make_shared<EffectsData::EffectData>(0, 1));
    Start();

    // 20 / 50 gives the dying effect 0.4, and the same share scales the drain on cheerfulness.
    Of(A::Health).Set(-20.0F);
    EXPECT_EQ(health->GetCurrentStateEnumValue(), Health::DYING);
    EXPECT_FLOAT_EQ(Effect("dying").Amount, 0.4F);
    EXPECT_FLOAT_EQ(Of(A::Cheerfulness).PerMinute().At(Source::NegativeFromHealth), -0.4F * 0.4F);

    // This value is past the threshold and would kill, but the rebirth effect is used up instead
    // and the state stays at dying.
    Of(A::Health).Set(-60.0F);
    EXPECT_FALSE(slot->Player->Effects->Effects().ContainsKey(GameData::PlayerEffectSO::EffectType::Reborn));
    EXPECT_EQ(health->GetCurrentStateEnumValue(), Health::DYING);

    // With the rebirth spent, the next fall below the threshold ends in death.
    Of(A::Health).Set(-70.0F);
    EXPECT_EQ(health->GetCurrentStateEnumValue(), Health::DEAD);
    EXPECT_TRUE(Effect("death").Playing);
    EXPECT_TRUE(Effect("death").CanRevive);
    EXPECT_FALSE(Effect("dying").Playing);
    // The file is read while the journal is still open, so the event has to be on disk by now.
    std::ifstream file(journal.Journal().Path());
    std::stringstream lines;
    lines << file.rdbuf();
    EXPECT_NE(lines.str().find("game_over_at_day"), std::string::npos);
    EXPECT_NE(lines.str().find("\"day\":12"), std::string::npos) << lines.str();

    // While dead the clock still integrates, but no machine moves.
    Of(A::Satiety).Set(-10.0F);
    EXPECT_EQ(satiety->GetCurrentStateEnumValue(), Satiety::NORMAL);
    // At -30 satiety drains health by 0.1 x 30 / 50 = 0.06 a minute, or 0.6 over the ten minutes
    // that count.
    Of(A::Satiety).Set(-30.0F);
    // The first clock event after the start is skipped, so this minute changes no value and only
    // the ten after it are integrated.
    slot->World->AddTime(1);
    slot->World->AddTime(10);
    // Health goes first in the event and falls to -70.6 by satiety's drain, which updates its own drain
    // on satiety before satiety takes its turn: the base rate and -0.2 x 70.6 / 50, over ten minutes.
    EXPECT_NEAR(Value(A::Health), -70.6F, 1e-3);
    EXPECT_NEAR(Value(A::Satiety), -30.0F - 10.0F * (1.0F + 0.2F * 70.6F / 50.0F), 1e-3);

    // Revival lifts all five attributes to 30, out of any deficit, so the drain that health had
    // put on cheerfulness has to go too.
    logic->Revive();
    for (const auto type : {A::Health, A::Satiety, A::Cheerfulness, A::Happiness, A::Temperature})
        EXPECT_FLOAT_EQ(Value(type), 30.0F);
    EXPECT_EQ(health->GetCurrentStateEnumValue(), Health::NORMAL);
    EXPECT_FALSE(Effect("death").Playing);
    EXPECT_EQ(Of(A::Cheerfulness).PerMinute().TryGet(Source::NegativeFromHealth), std::nullopt);
}

TEST_F(CharacterLogicTest, TheHardDifficultyOffersNoRevival)
{
    slot->Player->Difficulty = GameData::DifficultySO::Difficulty::Hard;
    Start();
    // One point past the threshold is enough to die. The effect plays as on the normal level, but
    // without the offer to revive.
    Of(A::Health).Set(-51.0F);
    EXPECT_EQ(health->GetCurrentStateEnumValue(), Health::DEAD);
    EXPECT_TRUE(Effect("death").Playing);
    EXPECT_FALSE(Effect("death").CanRevive);
}

TEST_F(CharacterLogicTest, ASlotLoadedInDeficitEntersItsStatesAtStart)
{
    // No machine exists yet, so these two lines only fill the slot; the states are entered later,
    // during Start.
    Of(A::Satiety).Set(-25.0F);
    Of(A::Health).Set(-10.0F);
    Start();
    EXPECT_EQ(satiety->GetCurrentStateEnumValue(), Satiety::STARVING);
    EXPECT_FLOAT_EQ(satiety->Starving().Amount->Value(), 0.5F);
    EXPECT_EQ(health->GetCurrentStateEnumValue(), Health::DYING);
    // Health's influence was written before the later tables were cleared: it returns at its next change.
    EXPECT_FALSE(Of(A::Cheerfulness).PerMinute().ContainsKey(Source::NegativeFromHealth));
    // Any new value in the deficit writes the influence again, which brings back the entry that
    // was missing a line above.
    Of(A::Health).Set(-20.0F);
    EXPECT_TRUE(Of(A::Cheerfulness).PerMinute().ContainsKey(Source::NegativeFromHealth));
}

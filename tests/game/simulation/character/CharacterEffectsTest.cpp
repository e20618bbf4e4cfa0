/*
 * Drives the character effects component against a save slot: effects go into the slot's player,
 * minutes go through its world, and the checks read back durations, attribute rates, list rows and
 * panels. The fixture offers the slot, the panels handler and a small effect table to the scene's
 * container, and Start then builds the scene and initializes the component. Effects given before
 * Start are picked up by it, and those given later are taken up as they are added.
 */
#include "game/simulation/character/CharacterEffects.h"
#include "game/model/config/EffectsDictSO.h"
#include "game/model/config/LocalizedTimeSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/game/simulation/FakePanel.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

using namespace tamzo;
using namespace tamzo::Gameplay;
using A = Attributable::AttributeType;
using E = GameData::PlayerEffectSO::EffectType;
using Source = Attribute::PerMinuteSource;

namespace {

/// Nausea takes happiness away while it lasts and leaves weakness behind; weakness tires; injury is for
/// good; adrenaline heals once when it goes.
std::shared_ptr<GameData::EffectsDictSO> Effects()
{
    auto dict = std::make_shared<GameData::EffectsDictSO>();
    dict->Effects[E::Nausea].Attributes = {{A::Happiness, -0.5F}};
    dict->Effects[E::Nausea].AttributesOnEnd = {{A::Satiety, -10.0F}};
    // The follow-up comes at level 2, not the default 1, so a level lost on the way would show.
    dict->Effects[E::Nausea].EffectsOnEnd = {{E::Weakness, 30, 2}};
    dict->Effects[E::Weakness].Attributes = {{A::Cheerfulness, -0.2F}};
    dict->Effects[E::Injury].Attributes = {{A::Health, -0.1F}};
    dict->Effects[E::Adrenaline].AttributesOnEnd = {{A::Health, 40.0F}};
    return dict;
}

class CharacterEffectsTest : public tamzo::Test::QmlTest
{
protected:
    CharacterEffectsTest()
    {
        tamzo::Test::TestScope::Register();
        tamzo::Test::FakePanel::Register();
        // The hook is reached through a static call and captures this fixture, so it has to be set
        // before Start makes the scene.
        tamzo::Test::TestScope::Offer() = [this](Engine::Container& container) {
            container.RegisterInstance(slot);
            container.RegisterInstance(panels);
            container.RegisterInstance(Effects());
            container.RegisterInstance(std::make_shared<GameData::LocalizedTimeSO>());
        };
    }
    // Clearing the hook keeps a later test from calling into a fixture that no longer exists.
    void TearDown() override { tamzo::Test::TestScope::Offer() = nullptr; }

    // The fatal assertion needs a void function, so the component is handed out through the
    // effects field.
    void Start()
    {
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.Simulation
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    FakePanel { id: panel; objectName: "panel" }
    FakePanel { id: info; objectName: "info" }
    Item { id: list; objectName: "list" }
    ObjectPool {
        id: rows
        objectName: "rows"
        prefab: Component {
            Item {
                Text { id: name }
                Text { id: mini }
                Image { id: picture }
                Item { id: gradient }
                ButtonEventTrigger { id: tap; objectName: "tap" }
                UIPlayerEffect {
                    localizedTimeSO: []; endlessEffect: "UI/endless"; effectLevel: "UI/level"
                    nameTmp: name; miniInfoTmp: mini; effectImage: picture; gradient: gradient; eventTrigger: tap
                }
            }
        }
    }
    Text { id: effectName; objectName: "effectName" }
    Text { id: effectLevel; objectName: "effectLevel" }
    Text { id: effectText }
    Image { id: effectPicture }
    Rectangle { id: mark1; objectName: "mark1" }
    Rectangle { id: mark2; objectName: "mark2" }
    Rectangle { id: mark3; objectName: "mark3" }
    CharacterEffects {
        objectName: "effects"
        panelAnimator: panel; uiPlayer: null; effectsList: list; playerEffectPrefab: rows; infoAnimator: info
        nameTmp: effectName; levelTmp: effectLevel; descriptionTmp: effectText; effectImage: effectPicture
        effectLevelImgs: [mark1, mark2, mark3]; effectLevelColors: ["#00ff00", "#444444"]
        uiStatuses: null; effectLevelLocalized: "UI/level"; messageTrigger: null
    }
})"),
            nullptr);
        effects = Find<CharacterEffects>("effects");
        // Initialize is called by hand once the scene stands, which lets a test fill the slot
        // first and have its effects found as if loaded.
        effects->Initialize();
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }

    void Give(E type, int duration, int level = 1)
    {
        slot->Player->Effects->TryAdd(type, std::make_shared<EffectsData::EffectData>(duration, level));
    }
    std::shared_ptr<EffectsData::EffectData> Active(E type)
    {
        // Gives null for an effect that is not active, which the tests read as the sign that it
        // has ended.
        return slot->Player->Effects->Effects().TryGet(type).value_or(nullptr);
    }
    float Rate(A type)
    {
        // A missing source reads as 0, so a removed rate and a rate set to zero look the same
        // here.
        return slot->Player->Attributes.at(type)->PerMinute().TryGet(Source::Effects).value_or(0.0F);
    }
    int Rows() { return Find<Engine::ObjectPool>("rows")->ActiveCount(); }

    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    Engine::Lifetime sceneLifetime;
    // Members are initialized in the order they are declared, so the slot and the lifetime have to
    // stand above this one, which uses both.
    std::shared_ptr<PanelsHandler> panels
        = std::make_shared<PanelsHandler>(std::make_shared<TimeScaleHandler>(slot->World, sceneLifetime));
    CharacterEffects* effects = nullptr;
};

} // namespace

TEST_F(CharacterEffectsTest, AnEffectCountsDownFromTheSecondClockEventAndEndsWithItsAftermath)
{
    Give(E::Nausea, 120);
    Start();
    EXPECT_FLOAT_EQ(Rate(A::Happiness), -0.5F);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(slot->Player->Writes.ContainsKey(GameData::WriteSO::WriteType::Effects))
        << "the diary note unlocks";

    slot->World->AddTime(60);
    EXPECT_EQ(Active(E::Nausea)->Duration, 120) << "the first clock event after the start does not count";
    slot->World->AddTime(60);
    EXPECT_EQ(Active(E::Nausea)->Duration, 60);
    // The remaining 60 minutes are used up exactly, and reaching 0 is enough: nausea ends within
    // this event rather than at the next one.
    slot->World->AddTime(60);
    EXPECT_EQ(Active(E::Nausea), nullptr);
    EXPECT_FLOAT_EQ(Rate(A::Happiness), 0.0F);
    // Satiety starts at 100 and the aftermath takes 10 from it once.
    EXPECT_FLOAT_EQ(slot->Player->Attributes.at(A::Satiety)->Value().Value(), 90.0F);
    ASSERT_NE(Active(E::Weakness), nullptr) << "the follow-up takes over";
    EXPECT_EQ(Active(E::Weakness)->Level, 2);
    EXPECT_FLOAT_EQ(Rate(A::Cheerfulness), -0.2F);
    // The row of nausea went and one for weakness came, so the count is still one.
    EXPECT_EQ(Rows(), 1);
    EXPECT_NE(effects->Row(Active(E::Weakness)), nullptr);
}

TEST_F(CharacterEffectsTest, APermanentEffectStaysAndARepeatedOneOnlyGainsALevel)
{
    Start();
    // A duration of 0 marks an effect without an end, so the 5001 minutes that follow do not
    // remove it.
    Give(E::Injury, 0);
    slot->World->AddTime(1);
    slot->World->AddTime(5000);
    ASSERT_NE(Active(E::Injury), nullptr);

    // The repeat adds its level, 1 + 2 = 3, while its 90 minutes are dropped; taking them over
    // would turn a permanent effect into a passing one.
    Give(E::Injury, 90, 2);
    EXPECT_EQ(Active(E::Injury)->Level, 3);
    EXPECT_EQ(Active(E::Injury)->Duration, 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_FLOAT_EQ(Rate(A::Health), -0.1F) << "the rates are not added twice";
}

TEST_F(CharacterEffectsTest, AdrenalineGoesWhenHealthReachesZeroAndHealsOnItsWay)
{
    Give(E::Adrenaline, 0);
    Start();
    // A low health of 5 is not enough to spend the effect; it takes the change to 0.
    slot->Player->Attributes.at(A::Health)->Set(5.0F);
    EXPECT_NE(Active(E::Adrenaline), nullptr);
    // The removal and the heal both happen inside this call: health is 0, the ending adds 40, and
    // the value read afterwards is already 40.
    slot->Player->Attributes.at(A::Health)->Set(0.0F);
    EXPECT_EQ(Active(E::Adrenaline), nullptr);
    EXPECT_FLOAT_EQ(slot->Player->Attributes.at(A::Health)->Value().Value(), 40.0F);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(CharacterEffectsTest, TheInformationPanelShowsTheLevelAndItsMarks)
{
    Give(E::Weakness, 30, 2);
    Start();
    effects->Open();
    EXPECT_TRUE(Find<tamzo::Test::FakePanel>("panel")->Active);
    // Level 2 shows as the numeral II and gives the second mark the first color of the list, while
    // the third mark, above the level, takes the second color.
    effects->SetInfo(E::Weakness);
    EXPECT_TRUE(Find<tamzo::Test::FakePanel>("info")->Active);
    EXPECT_TRUE(Find<QObject>("effectLevel")->property("text").toString().startsWith("II "));
    EXPECT_EQ(Find<QObject>("mark2")->property("color").value<QColor>(), QColor("#00ff00"));
    EXPECT_EQ(Find<QObject>("mark3")->property("color").value<QColor>(), QColor("#444444"));

    effects->Close();
    EXPECT_FALSE(Find<tamzo::Test::FakePanel>("info")->Active);
    EXPECT_TRUE(Find<tamzo::Test::FakePanel>("panel")->Active)
        << "the first close only closes the information";
    effects->Close();
    EXPECT_FALSE(Find<tamzo::Test::FakePanel>("panel")->Active);
}

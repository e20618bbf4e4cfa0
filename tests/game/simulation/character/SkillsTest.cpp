/*
 * Tests the skills panel against a real character model: a test spends points in the slot, builds
 * the panel from QML and reads the outcome from the attributes, the effects and the panel's own
 * widgets. The slot is the state that test and panel share. Make has to run first, since it fills
 * the model, loads the scene and finds the panel that the tests then act on.
 */
#include "game/simulation/character/Skills.h"
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "tests/game/simulation/SceneFixture.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

using namespace tamzo;
using Skill = GameData::SkillSO::Skill;
using A = Gameplay::Attributable::AttributeType;
using Effect = GameData::PlayerEffectSO::EffectType;

namespace {
class SkillsTest : public Test::SceneFixture
{
protected:
    void SetUp() override { SceneFixture::SetUp(); }

    /// The skills panel of a character with `points` spent per skill and `free` to spend.
    void Make(std::initializer_list<std::pair<Skill, int>> points, int free)
    {
        // The points are written before the panel exists, so it cannot have heard these changes
        // and has to pick them up when it starts.
        auto& level = *slot->Player->Leveling;
        for (const auto& [skill, count] : points)
            level.Skills.Set(skill, count);
        level.SkillPoints.Set(free);
        // ASSERT_ macros need a function that returns void, so Make hands the panel on through
        // `skills` and not as a result.
        ASSERT_NE(QmlTest::Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Framework
import Doorstep.Game.UI
import Doorstep.Test
TestScope {
    components: [dialog.action, popup.message]
    SkillsScreen { anchors.fill: parent; vignette: vignette }
    ScreenVignette { id: edge; visible: false; opacity: 0 }
    CanvasGroupAnimation { id: fade; target: edge; pattern.tweenableFloatPosition: [
            TweenableFloat { value: 0.85; duration: 0.4 }, TweenableFloat { value: 0; duration: 0.6 }] }
    UIVignetteEffect { id: vignette; objectName: "vignette"; target: edge; vignette: edge; disableTime: 0.6; animations: [fade] }
    ConfirmDialog { id: dialog; adaptiveMessage: popup.message }
    MessagePopup { id: popup }
})"),
            nullptr);
        skills = Find<Gameplay::Skills>("skills.panel");
        ASSERT_NE(skills, nullptr);
        skills->Initialize();
        skills->Open();
        Frames(20);
    }
    [[nodiscard]] bool CanAdd(const char* skill) const
    {
        // isVisible is the effective visibility in Qt Quick: it is false as well when a parent is
        // hidden, so true also means that the panel around the button is showing.
        return Find<QQuickItem>((std::string("skills.") + skill + ".add").c_str())->isVisible();
    }
    [[nodiscard]] float Share(A attribute) const
    {
        // ReductionModificator is the factor left on a loss, so a factor of 0.91 gives a share of
        // 0.09 taken off.
        return 1.0F - slot->Player->Attributes.at(attribute)->ReductionModificator();
    }

    Gameplay::Skills* skills = nullptr;
};
} // namespace

TEST_F(SkillsTest, PointsOfTemperingAndSurvivalTakeTheirShareOffEveryLoss)
{
    // 0.09 for satiety fits 0.03 for each of three Survival points, the same rate that gives 0.3
    // at ten points further down.
    Make({{Skill::Survival, 3}, {Skill::Tempering, 5}}, 0);
    EXPECT_FLOAT_EQ(Share(A::Satiety), 0.09F);
    EXPECT_FLOAT_EQ(Share(A::Health), 0.15F);
    auto& satiety = *slot->Player->Attributes.at(A::Satiety);
    satiety.Set(50.0F);
    // The loss of 10 is scaled by 1 - 0.09 = 0.91, so 9.1 goes and 50 becomes 40.9.
    satiety.Add(-10.0F);
    EXPECT_FLOAT_EQ(satiety.Value().Value(), 40.9F);
    EXPECT_EQ(
        Find<QQuickItem>("skills.Survival.points")->property("text").toString(), QStringLiteral("3 / 10"));
}

TEST_F(SkillsTest, ThePlusShowsOnlyWhereAPointCanBeSpent)
{
    // IQ is at the cap of ten and Charisma one below it, so with a point free only IQ lacks its
    // plus.
    Make({{Skill::IQ, 10}, {Skill::Charisma, 9}}, 1);
    EXPECT_FALSE(CanAdd("IQ"));
    EXPECT_TRUE(CanAdd("Charisma"));
    EXPECT_TRUE(CanAdd("Tempering"));
    skills->AddPoint(Skill::Tempering);
    // The point moves from the free count, 1 to 0, to Tempering, which Make never set. The
    // fallback of -1 keeps a missing entry apart from a zero.
    EXPECT_EQ(slot->Player->Leveling->SkillPoints.Value(), 0);
    EXPECT_EQ(slot->Player->Leveling->Skills.TryGet(Skill::Tempering).value_or(-1), 1);
    // No frame runs after AddPoint, so the buttons have to change within the call itself.
    EXPECT_FALSE(CanAdd("Tempering"));
    EXPECT_FALSE(CanAdd("Charisma"));
    // No point left: spending is refused, whoever asks.
    skills->AddPoint(Skill::Charisma);
    // The count stays at 9, so the refusal sits in AddPoint and does not lean on the hidden
    // button.
    EXPECT_EQ(slot->Player->Leveling->Skills.TryGet(Skill::Charisma).value_or(-1), 9);
}

TEST_F(SkillsTest, TheTenthPointOfSurvivalUnlocksASecondWindForGood)
{
    // One of the two points takes Survival to ten. The other stays free, so Survival's missing
    // plus can only come from the cap, while IQ still shows one.
    Make({{Skill::Survival, 9}}, 2);
    skills->AddPoint(Skill::Survival);
    EXPECT_FALSE(CanAdd("Survival"));
    EXPECT_TRUE(CanAdd("IQ"));
    EXPECT_FLOAT_EQ(Share(A::Satiety), 0.3F);
    const auto reborn = slot->Player->Effects->Effects().TryGet(Effect::Reborn);
    ASSERT_TRUE(reborn.has_value());
    EXPECT_EQ((*reborn)->Duration, 0);
    EXPECT_EQ((*reborn)->Level, 1);
    Frames(30);
    EXPECT_TRUE(Find<QObject>("vignette")->property("isPlaying").toBool());
    EXPECT_TRUE(Find<QQuickItem>("dialog")->isVisible());
    // The localized text has parts split by a bar, and section 1 is the second of them: "a|b"
    // would give "b".
    EXPECT_EQ(Find<QQuickItem>("dialog.content")->property("text").toString(),
        QString::fromStdString(strings.GetString("Skills", "SurvivalMax")).section(u'|', 1));
}

TEST_F(SkillsTest, FullTenacityGuardsCheerfulnessByTheBagsFreePlacesAlsoInALoadedGame)
{
    for (int i = 0; i < 5; ++i)
        slot->Player->Inventory->Storage.Add(
            std::make_shared<Gameplay::ItemData>(GameData::ItemSO::ItemType::Apple, 1.0F, 1));
    Make({{Skill::Tenacity, 10}}, 0);
    // Each place taken or freed moves the share by 0.1: five items give 0.3, a sixth 0.2, and
    // removing two leaves four items and 0.4.
    EXPECT_NEAR(Share(A::Cheerfulness), 0.3F, 1e-6F);
    // Nothing is called on the panel between this change and the check, so the share has to follow
    // the storage by itself.
    slot->Player->Inventory->Storage.Add(
        std::make_shared<Gameplay::ItemData>(GameData::ItemSO::ItemType::Apple, 1.0F, 1));
    EXPECT_NEAR(Share(A::Cheerfulness), 0.2F, 1e-6F);
    slot->Player->Inventory->Storage.RemoveAt(0);
    slot->Player->Inventory->Storage.RemoveAt(0);
    EXPECT_NEAR(Share(A::Cheerfulness), 0.4F, 1e-6F);
}

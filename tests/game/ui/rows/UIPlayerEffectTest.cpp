/*
 * Checks the two texts of an effect row: the info line, which shows level and time or a fixed
 * endless text, and the name, which must follow the language. The strings are written to a
 * temporary folder and loaded in the fixture's constructor, so they are in place before SetUp
 * builds the scene that refers to them by key.
 */
#include "game/ui/rows/UIPlayerEffect.h"
#include "engine/core/LocalizationSystem.h"
#include "framework/addons/Extensions.h"
#include "tests/game/ui/UiTest.h"
#include "tests/support/TempFolder.h"

using namespace tamzo;
using namespace tamzo::Test;
using EffectData = Gameplay::EffectsData::EffectData;

namespace {
class UIPlayerEffectTest : public UiTest
{
protected:
    UIPlayerEffectTest()
    {
        strings.Write("en/HUD.json",
            R"({"endlessEffect": "For good", "effectLevel": "level", "days": "d", "hours": "h", "minutes": "min"})");
        strings.Write("en/Effects.json", R"({"Satiety": "Well fed"})");
        strings.Write("ru/Effects.json", R"({"Satiety": "Сыт"})");
        localization.Initialize();
    }
    void SetUp() override
    {
        ASSERT_NE(MakeScene(R"(
import Doorstep.Engine
import Doorstep.Framework
Item {
    Label { id: name; objectName: "name" }
    Text { id: info; objectName: "info" }
    Image { id: picture }
    Item { id: gradient; property color startColor; property color endColor }
    ButtonEventTrigger { id: trigger }
    UIPlayerEffect {
        objectName: "row"
        localizedTimeSO: ["HUD/days", "HUD/hours", "HUD/minutes"]
        endlessEffect: "HUD/endlessEffect"; effectLevel: "HUD/effectLevel"
        nameTmp: name; miniInfoTmp: info; effectImage: picture; gradient: gradient; eventTrigger: trigger
    }
})"),
            nullptr);
        row = Find<UI::UIPlayerEffect>("row");
    }
    QString Info() const { return Find<QObject>("info")->property("text").toString(); }
    UI::UIPlayerEffect* row = nullptr;
    // Built in this order because each member needs the one before it, and destroyed in reverse,
    // so the scope ends before the localisation it refers to.
    Tests::TempFolder strings;
    Engine::LocalizationSystem localization {strings.Path()};
    Engine::LocalizationSystem::Scope localizationScope {localization};
};
} // namespace

TEST_F(UIPlayerEffectTest, TimedEffectsShowLevelAndTimeAndOthersTheEndlessTextEvenOnAReusedRow)
{
    // 90 is the duration and 2 the level, shown as the Roman II. The units go in as days, hours,
    // minutes, the order localizedTimeSO uses.
    row->UpdateDuration(EffectData(90, 2));
    EXPECT_EQ(Info(),
        QString::fromStdString(
            "II level (~" + Addons::Extensions::FormatAsTime(90, {"d", "h", "min"}) + ")"));
    // A pooled row that showed a timed effect before.
    row->UpdateDuration(EffectData(0, 1));
    EXPECT_EQ(Info(), "For good");
    row->UpdateDuration(EffectData(90, 2));
    // Both 0 and -1 count as endless. The timed effect is shown again first, so that a level or
    // time left over from it would be noticed.
    row->UpdateDuration(EffectData(-1, 1));
    EXPECT_EQ(Info(), "For good");
}

TEST_F(UIPlayerEffectTest, TheNameFollowsAChangeOfLanguage)
{
    GameData::PlayerEffectSO satiety;
    std::string error;
    satiety.Name = *GameData::LocalizedText::FromText("Effects/Satiety", error);
    row->SetInfo(satiety, EffectData(90, 1));
    const auto shown = [this] { return Find<QObject>("name")->property("displayedText").toString(); };
    EXPECT_EQ(shown(), "Well fed");
    ASSERT_TRUE(localization.SelectLocale("ru"));
    // SetInfo is not called again: the label has to pick up the new language by itself, within one
    // frame.
    Frames(1);
    EXPECT_EQ(shown(), QString::fromUtf8("Сыт"));
}

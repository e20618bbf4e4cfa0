/*
 * Builds a head-up display scene in QML and checks that its parts follow the player and world of a
 * save slot. The fixture's constructor writes the translations, fills the slot and the
 * dictionaries, and puts them into HudScope's static holders; SetUp then creates the scene, whose
 * scope registers whatever the holders contain. Tests initialize the component they need, change
 * the model directly and read the resulting text, picture or parent from the scene. Time-based
 * parts are observed by advancing the loop.
 */
#include "engine/core/LocalizationSystem.h"
#include "framework/addons/Extensions.h"
#include "game/ui/hud/UIBackground.h"
#include "game/ui/hud/UICharacterComment.h"
#include "game/ui/hud/UILevel.h"
#include "game/ui/hud/UIPlayer.h"
#include "game/ui/hud/UIStatistics.h"
#include "tests/game/ui/UiTest.h"
#include "tests/game/ui/hud/HudScope.h"
#include "tests/support/TempFolder.h"

#include <QQmlEngine>

using namespace tamzo;
using namespace tamzo::Test;
using AttributeType = GameData::AttributeKeys::AttributeType;
using PerMinuteSource = Gameplay::Attribute::PerMinuteSource;

namespace {
class HudTest : public UiTest
{
protected:
    // Must finish before SetUp builds the scene: the QML types have to be registered by then, and
    // the scope's Configure reads the static holders. New objects are assigned for each test, so
    // changes to the slot do not carry over to the next one.
    HudTest()
    {
        // A function-local static runs its initializer once per process, so the types are not
        // registered again for later tests.
        static const bool registered = [] {
            qmlRegisterType<HudScope>("Doorstep.Test", 1, 0, "HudScope");
            qmlRegisterType<MessageProbe>("Doorstep.Test", 1, 0, "MessageProbe");
            return true;
        }();
        (void)registered;
        // The files have to exist before Initialize is called on the localization below. A key
        // such as "Seasons/winter" names the file and the entry in it.
        strings.Write("en/HUD.json", R"({"currency": "c.", "day": "Day", "trust": "Trust"})");
        strings.Write("en/Seasons.json", R"({"winter": "Winter"})");
        localization.Initialize();
        HudScope::Slot() = std::make_shared<Save::SlotSave>(
            2, std::make_shared<Gameplay::Player>(), std::make_shared<Gameplay::World>());
        auto seasons = std::make_shared<GameData::SeasonsDictSO>();
        auto& winter = seasons->Seasons[GameData::SeasonSO::Season::Winter];
        std::string error;
        winter.Name = *GameData::LocalizedText::FromText("Seasons/winter", error);
        auto& snow = winter.Weathers[GameData::WeatherSO::WeatherType::Sunny];
        snow.Sprite = *GameData::Picture::FromText("weathers/Sunny.svg", error);
        snow.Color = {1, 1, 0, 1};
        HudScope::Seasons() = seasons;
        auto reputations = std::make_shared<GameData::ReputationsDictSO>();
        // The three types share one name and maximum, which is why the statistics card is expected
        // to read "Trust: 0 / 100".
        for (auto type : {GameData::ReputationSO::ReputationType(0),
                 GameData::ReputationSO::ReputationType(1), GameData::ReputationSO::ReputationType(2)}) {
            auto& reputation = reputations->Reputations[type];
            reputation.Name = *GameData::LocalizedText::FromText("HUD/trust", error);
            reputation.Max = 100;
            reputation.Color = {0, 0, 1, 1};
        }
        HudScope::Reputations() = reputations;
    }
    void SetUp() override
    {
        // Only trust0 is wired to a reputation here, and only two colours are given to the level
        // ring. The animations for the money bubble and the comment last 0.1 seconds, which the
        // waits in the tests allow for.
        ASSERT_NE(MakeScene(R"(
import Doorstep.Test
import Doorstep.Framework
HudScope {
    id: scope
    Text { id: money; objectName: "money" }
    Item { id: bubble; objectName: "bubble"; visible: false
        Label { id: preMoney; objectName: "preMoney" }
    }
    CanvasGroupAnimation { id: bubbleFade; target: bubble
        pattern.tweenableFloatPosition: [TweenableFloat { value: 0 }, TweenableFloat { value: 1; duration: 0.1 }] }
    PanelAnimator { id: bubbleAnimator; panel: bubble; mainAnimation: bubbleFade }
    TextColorAnimation { id: previewColor; target: preMoney }
    TextColorPatternSO { id: gain; pattern.tweenableFloatColors: [TweenableColor { value: "green" }] }
    TextColorPatternSO { id: loss; pattern.tweenableFloatColors: [TweenableColor { value: "red" }] }
    Item { id: control; objectName: "control"
        Item { id: layout; objectName: "layout"; x: 10; y: 20 }
        Item { objectName: "sibling" }
    }
    Item { id: panels; objectName: "panels"; x: 5; y: 5
        Item { objectName: "panel" }
    }
    MouseArea { id: blocker; objectName: "blocker" }
    UIAttributes { id: bars; attributes: ({}) }
    UIAttributesStatuses { id: statuses; attributes: ({}) }
    UIPlayer {
        objectName: "player"
        moneyTmp: money; preMoneyTmp: preMoney; currencyAbbreviated: "HUD/currency"
        preMoneyAnimator: bubbleAnimator; preMoneyAnimation: previewColor; positiveAnimatedText: gain; negativeAnimatedText: loss
        raycastBlocker: blocker; attributesLayout: layout; uiControl: control; uiPanels: panels
        uiAttributes: bars; uiAttributesStatuses: statuses
    }
    Item { id: comment; objectName: "comment"; visible: false }
    Text { id: commentText; objectName: "commentText" }
    CanvasGroupAnimation { id: commentFade; target: comment
        pattern.tweenableFloatPosition: [TweenableFloat { value: 0 }, TweenableFloat { value: 1; duration: 0.1 }] }
    PanelAnimator { id: commentAnimator; panel: comment; mainAnimation: commentFade }
    UICharacterComment { objectName: "speech"; panelAnimator: commentAnimator; contentTmp: commentText }

    Text { id: name; objectName: "name" }
    Text { id: day; objectName: "day" }
    Text { id: season; objectName: "season" }
    Text { id: destiny; objectName: "destiny" }
    Text { id: trust0; objectName: "trust0" }
    Image { id: portrait; objectName: "portrait" }
    Image { id: weather; objectName: "weather"; property color color }
    UIStatistics {
        objectName: "statistics"
        uiReputations: { "General": trust0 }
        characterPicture: portrait; nameTmp: name; dayNumberTmp: day; dayString: "HUD/day"
        characterPhotos: ["file:///p0.svg", "file:///p1.svg", "file:///p2.svg", "file:///p3.svg"]
        weatherImage: weather; seasonTmp: season; destinyTmp: destiny; grayColor: "#808080"
    }
    UILine { id: ring; objectName: "ring"; width: 40; height: 40 }
    UILineDrawer { id: drawer; ulLine: ring; drawType: UILineDrawer.Circle }
    Text { id: label; objectName: "label" }
    MessageProbe { id: maxInfo; objectName: "maxInfo" }
    UILevel { objectName: "level"; lineDrawer: drawer; levelTmp: label; fillColorArray: ["red", "green"]; maxLevelInfo: maxInfo }
    Image { id: front; objectName: "front" }
    Image { id: back; objectName: "back" }
    UIBackground {
        objectName: "background"
        backgroundSprites: { "Night": "file:///night.svg", "Morning": "file:///morning.svg", "Day": "file:///day.svg" }
        timeBackgrounds: [
            { "from": 0, "to": 360, "background": UIBackground.Night },
            { "from": 360, "to": 600, "background": UIBackground.Morning },
            { "from": 601, "to": 1439, "background": UIBackground.Day }
        ]
        backgrounds: [front, back]
    }
})"),
            nullptr);
    }
    // Initialize is called by hand, so a test can set up the model first and check that the
    // component shows the state it finds, before checking that it follows later changes.
    template <typename T> T* Init(const char* name)
    {
        auto* component = Find<T>(name);
        component->Initialize();
        return component;
    }
    QString Text(const char* name) const { return Find<QObject>(name)->property("text").toString(); }
    Save::SlotSave& Slot() { return *HudScope::Slot(); }

    // The folder must be declared before the localization system, which takes its path during
    // construction, and that system before the scope that refers to it.
    Tests::TempFolder strings;
    Engine::LocalizationSystem localization {strings.Path()};
    Engine::LocalizationSystem::Scope localizationScope {localization};
};
} // namespace

TEST_F(HudTest, MoneyFollowsTheCharacterAndItsPreviewShowsTheChangeUntilHidden)
{
    auto* player = Init<UI::UIPlayer>("player");
    Slot().Player->Money.Set(1240);
    // The expected text goes through the same formatter as the display, so these checks cover the
    // value, sign and currency but not the number format itself.
    EXPECT_EQ(Text("money"), QString::fromStdString(Addons::Extensions::FormatAsMoney(1240) + " c."));

    player->ShowPreMoney(250);
    EXPECT_TRUE(Find<QQuickItem>("bubble")->isVisible());
    EXPECT_EQ(Text("preMoney"), QString::fromStdString("+" + Addons::Extensions::FormatAsMoney(250) + " c."));
    // While the preview is shown, the main label displays the outcome: 1240 + 250 = 1490. The
    // player's money itself is untouched, so hiding the preview brings 1240 back.
    EXPECT_EQ(Text("money"), QString::fromStdString(Addons::Extensions::FormatAsMoney(1490) + " c."));
    Run(0.2);
    EXPECT_EQ(Find<QObject>("preMoney")->property("color").value<QColor>(), QColor("green"));
    player->ShowPreMoney(-40);
    // A plus is put only before gains; a loss gets its minus from the formatter.
    EXPECT_EQ(Text("preMoney"), QString::fromStdString(Addons::Extensions::FormatAsMoney(-40) + " c."));

    player->HidePreMoney();
    Run(0.2);
    EXPECT_FALSE(Find<QQuickItem>("bubble")->isVisible());
    EXPECT_EQ(Text("money"), QString::fromStdString(Addons::Extensions::FormatAsMoney(1240) + " c."));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(HudTest, BarsRiseAbovePanelsWhereTheyStandAndComeBack)
{
    auto* player = Init<UI::UIPlayer>("player");
    auto* layout = Find<QQuickItem>("layout");
    // Recorded in scene coordinates because the local position has to change with the parent. The
    // layout sits at (10, 20) in control and panels at (5, 5), so it needs (5, 15) there to stay
    // where it is.
    const QPointF at = layout->mapToScene(QPointF());
    player->SetAttributesParentUpperPanels();
    EXPECT_EQ(layout->parentItem(), Find<QQuickItem>("panels"));
    // Siblings of equal z are painted in child order, so being last puts the bars above the panel.
    EXPECT_EQ(layout->parentItem()->childItems().last(), layout);
    EXPECT_EQ(layout->mapToScene(QPointF()), at);
    EXPECT_FALSE(Find<QQuickItem>("blocker")->isEnabled());
    player->RestoreAttributesParent();
    EXPECT_EQ(layout->parentItem(), Find<QQuickItem>("control"));
    // The layout returns as the last child, although it was declared before its sibling.
    EXPECT_EQ(layout->parentItem()->childItems().last(), layout);
    EXPECT_TRUE(Find<QQuickItem>("blocker")->isEnabled());
}

TEST_F(HudTest, LevelRingNeverShowsEmptyAndTheLevelLabelFollowsLevelUps)
{
    Find<UI::UILevel>("level")->Initialize();
    EXPECT_EQ(Text("label"), "1");
    Run(1.1);
    // A new character has no progress to show, yet the ring is drawn to 0.01 instead of 0. The
    // wait before this lets the ring's animation settle.
    EXPECT_NEAR(Find<UI::UILine>("ring")->EndRatio(), 0.01, 1e-6);

    auto& leveling = *Slot().Player->Leveling;
    leveling.SetLevel(Gameplay::LevelData::MAX_SKILLPOINTS_LEVEL - 1);
    EXPECT_EQ(Text("label"), QString::number(Gameplay::LevelData::MAX_SKILLPOINTS_LEVEL - 1));
    EXPECT_EQ(Find<MessageProbe>("maxInfo")->shown, 0);
    leveling.SetLevel(Gameplay::LevelData::MAX_SKILLPOINTS_LEVEL);
    // The message is triggered at the maximum and again above it, hence two in total, while the
    // level just below it triggered none.
    leveling.SetLevel(Gameplay::LevelData::MAX_SKILLPOINTS_LEVEL + 1);
    EXPECT_EQ(Find<MessageProbe>("maxInfo")->shown, 2);
}

TEST_F(HudTest, CommentStaysThreeSecondsAfterTheLatestOne)
{
    auto* speech = Find<UI::UICharacterComment>("speech");
    speech->Show("Somebody's breakfast smells wonderful.", 3.0F);
    Run(1.0);
    speech->Show("<b>literal</b>", 3.0F);
    EXPECT_EQ(Text("commentText"), "<b>literal</b>");
    // Now 3.5 seconds after the first comment and 2.5 after the second. If the first one's three
    // seconds still counted, the panel would be gone already.
    Run(2.5);
    EXPECT_TRUE(Find<QQuickItem>("comment")->isVisible());
    Run(0.6);
    EXPECT_FALSE(Find<QQuickItem>("comment")->isVisible());
}

TEST_F(HudTest, StatisticsCardFollowsTheGameAndShowsTheNameLiterally)
{
    // Set before the component is initialized, so the card has to pick up existing values and not
    // only changes.
    Slot().World->Season.Set(GameData::SeasonSO::Season::Winter);
    Slot().World->Weathers.Add(GameData::WeatherSO::WeatherType::Sunny);
    Slot().Player->Name.Set("Ann <b>Lee</b> Smith");
    Init<UI::UIStatistics>("statistics");
    EXPECT_EQ(Text("name"), QStringLiteral("Ann\n<#808080><\u2060b>Lee<\u2060/b> Smith"));
    EXPECT_EQ(Text("day"), "Day 1");
    EXPECT_EQ(Text("season"), "Winter");
    EXPECT_EQ(Text("trust0"), "Trust: 0 / 100");
    EXPECT_EQ(Find<QObject>("portrait")->property("source").toUrl(), QUrl("file:///p2.svg"));
    EXPECT_TRUE(
        Find<QObject>("weather")->property("source").toUrl().toString().endsWith("weathers/Sunny.svg"));

    Slot().World->DayNumber.Set(12);
    EXPECT_EQ(Text("day"), "Day 12");
    // Emptying the source by hand serves as a probe: a redraw would fill it again, so an empty
    // source means that none took place.
    Find<QObject>("weather")->setProperty("source", QUrl());
    Slot().World->Weathers.Add(GameData::WeatherSO::WeatherType::Sunny); // tomorrow: not redrawn
    EXPECT_TRUE(Find<QObject>("weather")->property("source").toUrl().isEmpty());
    // The entry that moves up is Sunny as well, so the redraw depends on the first entry being
    // removed and not on its value being different.
    Slot().World->Weathers.RemoveAt(0); // today goes: redrawn
    EXPECT_FALSE(Find<QObject>("weather")->property("source").toUrl().isEmpty());
}

TEST_F(HudTest, BackgroundQueuesOneSwitchPerRangeEnteredAndPlaysThemInTurn)
{
    Slot().World->AddTime(20); // 06:20, a morning
    auto* background = Init<UI::UIBackground>("background");
    // Initialization shows the picture for the current time directly, without waiting for a queued
    // switch.
    EXPECT_EQ(Find<QObject>("front")->property("source").toUrl(), QUrl("file:///morning.svg"));
    std::vector<UI::UIBackground::BackgroundType> switched;
    QObject::connect(background, &UI::UIBackground::switchedEvent,
        [&switched](UI::UIBackground::BackgroundType type) { switched.push_back(type); });

    // The first minute in the morning switches to the morning picture that already shows.
    Slot().World->AddTime(1);
    EXPECT_EQ(background->LastQueued(), UI::UIBackground::BackgroundType::Morning);
    Run(1.2);
    ASSERT_EQ(switched.size(), 1U);
    Run(1.0); // the cross-fade

    // Straight from the day to 06:00, where the night's range ends and the morning's begins.
    Slot().World->AddTime(400);
    // Minute 781 lies in the day range, 601 to 1439. The wait lets that switch finish, so that
    // after the clear the list holds only what the next jump causes.
    Run(2.5);
    switched.clear();
    const int now = Slot().World->Time().Value();
    // Minutes until the next 06:00. Adding 1440 keeps the left side positive, since % in C++ takes
    // the sign of its left operand: from 781 the sum is 1019, and 781 + 1019 = 1800 is minute 360
    // of the following day.
    Slot().World->AddTime((360 - now + 1440) % 1440);
    EXPECT_EQ(Slot().World->Time().Value(), 360);
    Run(1.2);
    // Both ends of a range count, so minute 360 belongs to night and morning alike and queues two
    // switches in the order of the list. Only the first has been announced at this point.
    ASSERT_EQ(switched.size(), 1U);
    EXPECT_EQ(switched[0], UI::UIBackground::BackgroundType::Night);
    // Covers the first cross-fade and the delay before the second switch, which waits for its
    // turn.
    Run(2.2);
    ASSERT_EQ(switched.size(), 2U);
    EXPECT_EQ(switched[1], UI::UIBackground::BackgroundType::Morning);
    EXPECT_EQ(Find<QObject>("front")->property("source").toUrl(), QUrl("file:///morning.svg"));
}

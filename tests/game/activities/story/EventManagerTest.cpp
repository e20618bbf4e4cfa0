/*
 * Shows pages of a made-up event in the event panel and checks the speaker, the typed text, the
 * answers and the places of the people. The fixture offers its own event dictionary to the scene,
 * so the tests don't depend on the events of the real content. The panel follows the page number
 * kept in the save slot: setting it redraws the people, and the words are typed out before the
 * answers appear. The last test leaves the panel closed and runs an event step inside an answer's
 * sequence.
 */
#include "game/activities/story/EventManager.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/activities/story/EventConstructable.h"
#include "game/simulation/actions/steps/AnalyticsSenderConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "tests/game/simulation/SceneFixture.h"

#include <QQuickItem>

using namespace tamzo;
using Gameplay::EventManager;

namespace {
GameData::Picture Picture(std::string_view path)
{
    std::string error;
    // The result is used without a check, so the path has to be one that FromText accepts.
    return *GameData::Picture::FromText(path, error);
}

/// A page showing `opponents` pictures, saying a text of the content, with `answers` answers.
GameData::EventPageSO Page(int opponents, int answers)
{
    // Four pictures, so a page can ask for at most four opponents.
    static const char* people[] = {"questgivers/Homeless.svg", "questgivers/Gopniks.svg",
        "questgivers/General.svg", "questgivers/Homeless.svg"};
    GameData::EventPageSO page;
    for (int i = 0; i < opponents; ++i)
        page.Opponents.push_back(Picture(people[i]));
    page.Background = Picture("scenes/underpass.svg");
    std::string error;
    page.Data = *GameData::LocalizedText::FromText("Story/fugortNight", error);
    // The answers are built by default and given no page to lead to, which is why their buttons
    // cannot be pressed later on.
    page.Answers.resize(static_cast<std::size_t>(answers));
    return page;
}

// Holds the event dictionary as a shared object: the scene gets the same one that SetUp fills, so
// the event is visible to the panel.
class EventManagerTest : public Test::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // A fixture event: its pages show two people, one, three and four.
        GameData::EventSO event;
        event.Pages = {Page(2, 2), Page(1, 1), Page(3, 3), Page(4, 0)};
        // Stored under None, the type that the tests pass to StartEvent. Pages are counted from
        // zero, so page 3 is the one with four people.
        events->Events.emplace(GameData::EventSO::EventType::None, event);
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Test
TestScope { EventPanel { anchors.fill: parent } }
)"),
            nullptr);
        for (const auto& warning : warnings)
            ADD_FAILURE() << warning;
        manager = Find<EventManager>("event.panel");
        ASSERT_NE(manager, nullptr);
        manager->Initialize();
    }
    void OfferTo(Engine::Container& container) override
    {
        // The base class offers its own objects first, then the fixture adds its dictionary.
        SceneFixture::OfferTo(container);
        container.RegisterInstance(events);
    }

    // The item has to exist, since a missing name is not caught here.
    [[nodiscard]] bool Shown(const char* name) const { return Find<QQuickItem>(name)->isVisible(); }
    /// Whether the person's place `slot` shows someone, and whom.
    [[nodiscard]] QString Opponent(int slot) const
    {
        const auto name = "event.opponent." + std::to_string(slot) + ".picture";
        auto* picture = Find<QQuickItem>(name.c_str());
        // The place is the picture's parent, and its visibility decides. The source is cut after
        // its last slash, so a path ending in questgivers/Homeless.svg gives Homeless.svg. An item
        // counts as visible only if its parents are too, so the panel has to be open.
        return picture->parentItem()->isVisible() ? picture->property("source").toString().section('/', -1)
                                                  : QString();
    }
    // Place 0 is the middle one; 1 and 2 are the sides.
    [[nodiscard]] std::vector<QString> Opponents() const { return {Opponent(0), Opponent(1), Opponent(2)}; }

    std::shared_ptr<GameData::EventDictSO> events = std::make_shared<GameData::EventDictSO>();
    EventManager* manager = nullptr;
};
} // namespace

TEST_F(EventManagerTest, APageNamesTheSpeakerTypesTheWordsAndOffersItsAnswersOnlyOnceTheyAreOut)
{
    // No event: nothing is shown.
    manager->Open();
    // Lets the opening run its course, so the empty name is read from a panel that has settled.
    Frames(30);
    EXPECT_EQ(Find<QQuickItem>("event.name")->property("text").toString(), QString());
    EXPECT_EQ(panels->Count(), 1U);

    manager->StartEvent(GameData::EventSO::EventType::None);
    Frames(30);
    EXPECT_EQ(Find<QQuickItem>("event.name")->property("text").toString(), QStringLiteral("Uncle Fugort"));
    EXPECT_TRUE(
        Find<QQuickItem>("event.background")->property("source").toString().endsWith("scenes/underpass.svg"));
    // Still being typed.
    const auto typed = Find<QQuickItem>("event.message")->property("text").toString();
    EXPECT_FALSE(typed.isEmpty());
    // The frames run so far are enough to begin the text but not to finish it, so the typed part
    // is neither empty nor long.
    EXPECT_LT(typed.size(), 60);
    EXPECT_TRUE(Shown("event.skip"));
    for (const auto* answer : {"event.answer.0", "event.answer.1", "event.answer.2"})
        EXPECT_FALSE(Shown(answer)) << answer;
    // An analytics step in each answer, its sender not set yet.
    std::vector<std::shared_ptr<Gameplay::AnalyticsSenderConstructable>> reports;
    // The list holds the panel's answer places, three of them even though this page offers two.
    // Each entry is a map with its trigger constructor stored as a plain QObject, hence the two
    // conversions.
    for (const auto& entry : manager->Answers()) {
        auto* answer = qobject_cast<Gameplay::GameTriggersConstructor*>(
            entry.toMap().value(QStringLiteral("constructor")).value<QObject*>());
        ASSERT_NE(answer, nullptr);
        reports.push_back(std::make_shared<Gameplay::AnalyticsSenderConstructable>());
        answer->SetSequence({reports.back()});
    }
    // Two people stand at the sides; the middle stays empty.
    EXPECT_EQ(Opponents(), (std::vector<QString> {"", "Homeless.svg", "Gopniks.svg"}));

    // Skipping puts out the whole text at once; the skip button then goes away and the page's
    // answers appear.
    emit Find<UI::ButtonEventTrigger>("event.skip")->pointerClickEvent();
    Frames(5);
    EXPECT_TRUE(Find<QQuickItem>("event.message")
                    ->property("text")
                    .toString()
                    .startsWith("Sit down, warm your hands."));
    EXPECT_FALSE(Shown("event.skip"));
    EXPECT_TRUE(Shown("event.answer.0"));
    EXPECT_TRUE(Shown("event.answer.1"));
    EXPECT_FALSE(Shown("event.answer.2"));
    // The answers shown report through the panel's sender; the hidden one is left alone.
    const auto* sender
        = manager->property("firebaseAnalyticsSender").value<Analytics::FirebaseAnalyticsSender*>();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(reports[0]->AnalyticsSender(), sender);
    EXPECT_EQ(reports[1]->AnalyticsSender(), sender);
    // The third place has no answer on this page, so its step keeps an empty sender.
    EXPECT_EQ(reports[2]->AnalyticsSender(), nullptr);
    // The answers lead nowhere yet, so they cannot be pressed.
    EXPECT_FALSE(Find<QQuickItem>("event.answer.0")->property("interactable").toBool());

    manager->Close();
    Frames(30);
    EXPECT_FALSE(Shown("event"));
    EXPECT_EQ(panels->Count(), 0U);
}

TEST_F(EventManagerTest, ThePeopleOfAPageTakeTheirPlacesByHowManyThereAre)
{
    manager->Open();
    struct Case
    {
        int page;
        std::vector<QString> places;
    };
    // The order matters, as each page has to clear what the one before it left. A lone person
    // stands in the middle, three fill every place, and two take the sides and leave the middle
    // empty. Four people are more than the places hold, and then none is shown.
    for (const auto& [page, places] :
        {Case {1, {"Homeless.svg", "", ""}}, Case {2, {"Homeless.svg", "Gopniks.svg", "General.svg"}},
            Case {0, {"", "Homeless.svg", "Gopniks.svg"}}, Case {3, {"", "", ""}}}) {
        // No event is started here; setting the page in the slot is enough to redraw the panel.
        slot->Player->Events->Page.Set(page);
        Frames(30);
        EXPECT_EQ(Opponents(), places) << "page " << page;
    }
    // The page setters are not written yet: they leave the page alone.
    manager->SetNextPage();
    manager->SetPage(1);
    EXPECT_EQ(slot->Player->Events->Page.Value(), 3);
}

TEST_F(EventManagerTest, AnEventStepInAnAnswerLetsTheRunGoOnAndAddsNothingToItsPreview)
{
    Gameplay::GameTriggersConstructor answer;
    answer.Initialize(slot->Player.get(), slot->World.get(), nullptr);
    auto event = std::make_shared<Gameplay::EventConstructable>();
    event->Build(&answer, manager);
    auto turn = std::make_shared<Gameplay::EventConstructable::VoidAction>();
    turn->Action = Gameplay::EventConstructable::VoidAction::ActionType::EndEvent;
    event->SetActions({turn});
    auto pay = std::make_shared<Gameplay::MoneyOperationsConstructable>();
    // The money step is there to be noticed: its 25 shows whether the run went past the event
    // step.
    pay->Build(&answer, 25, nullptr);
    // The event step goes first. If it held the run up, neither the payment nor the completion
    // would follow.
    answer.SetSequence({event, pay});
    bool completed = false;
    QObject::connect(
        &answer, &Gameplay::GameTriggersConstructor::completeEvent, [&completed] { completed = true; });
    const int money = slot->Player->Money.Value();
    answer.Trigger();
    // Checked straight after Trigger with no frames in between, so the sequence has to finish
    // within the call.
    EXPECT_TRUE(completed);
    EXPECT_EQ(slot->Player->Money.Value(), money + 25);
    // The whole sum comes from the money step; the event step adds nothing to it.
    EXPECT_EQ(answer.GetSummary().MoneyValue, 25);
    EXPECT_EQ(event->GetActions().size(), 1U);
    EXPECT_EQ(slot->Player->Events->Page.Value(), -1);
}

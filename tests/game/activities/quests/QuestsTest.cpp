/*
 * Follows quests from being taken on, through giving items, money or searching, to the reward or
 * to giving up. The fixture puts the quest board, the quest panel and the searching screen into
 * one scene and initialises the parts in turn. Taking a quest through the panel changes the slot's
 * quest data, and the machine's trigger sequence is then set up to suit that quest's type. Tests
 * write the same quest data directly to skip ahead, for example to clear a cooldown or to count
 * earlier quests as done.
 */
#include "engine/core/LocalizationSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/activities/inventory/ChooseItemConstructable.h"
#include "game/activities/quests/Quest.h"
#include "game/activities/quests/QuestMachine.h"
#include "game/activities/quests/Reputation.h"
#include "game/activities/searching/Searching.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"
#include "game/simulation/actions/steps/ItemOperationsConstructable.h"
#include "tests/game/simulation/SceneFixture.h"
#include "tests/game/simulation/TestScope.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

using namespace tamzo;
using Gameplay::QuestMachine;
using Fraction = GameData::ReputationSO::ReputationType;
using Kind = GameData::QuestSO::QuestType;
using ItemType = GameData::ItemSO::ItemType;

namespace {
class QuestsTest : public Test::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        ASSERT_NE(Make(R"(
import QtQuick
import Doorstep
import Doorstep.Engine
import Doorstep.Game.UI
import Doorstep.Game.Simulation
import Doorstep.Test
TestScope {
    id: scope
    components: [popup.message, drag]
    Draggable { id: drag }
    ShowMessageTrigger { id: message; characterComment: null }
    StateEffects { id: effects }
    SearchingScreen { id: games; anchors.fill: parent; uiPlayer: null }
    QuestBoard { id: board; width: 360; quest: panel.quest; messageTrigger: message; damagedEffect: effects.damaged; inventory: null; searching: games.searching }
    QuestPanel { id: panel; anchors.fill: parent; messageTrigger: message }
    MessagePopup { id: popup }
    Component.onCompleted: drag.Initialize(scope)
})"),
            nullptr);
        // The searching screen is initialised ahead of the machine, because the board refers to it
        // and a search quest changes its drop tables.
        searching = Find<Gameplay::Searching>("searching");
        ASSERT_NE(searching, nullptr);
        searching->Initialize();
        machine = Find<QuestMachine>("quests.machine");
        quest = Find<Gameplay::Quest>("quest.panel");
        ASSERT_NE(machine, nullptr);
        ASSERT_NE(quest, nullptr);
        // The trigger sequence belongs to the machine and is reached through its property. It gets
        // the slot's player and world before the machine itself is initialised.
        auto* doQuest = machine->property("doQuestConstructor").value<Gameplay::GameTriggersConstructor*>();
        doQuest->Initialize(slot->Player.get(), slot->World.get(), nullptr);
        machine->Initialize();
        auto* reputation = Find<Gameplay::Reputation>("quests.reputation");
        ASSERT_NE(reputation, nullptr);
        reputation->Initialize();
        status = Find<QQuickItem>("quests.status");
    }

    Gameplay::QuestsData& Quests() const { return *slot->Player->Quests; }
    [[nodiscard]] QString Status() const { return status->property("text").toString(); }
    /// Takes on the next quest of `fraction` after `done` of its quests, through the panel's button.
    void Start(Fraction fraction, int done)
    {
        // The number of quests done is also the zero-based index of the next one, so
        // Start(Fraction::Gopniks, 1) takes the second quest of that chain.
        Quests().FractionsProgress.Set(fraction, done);
        quest->ShowQuest(fraction);
        // One button serves several ends: it takes the shown quest when none is running, pays out
        // a running quest that is complete, and gives up one that is not.
        quest->GetRewardOrStartQuest();
    }
    int Carried(ItemType type) const
    {
        int count = 0;
        for (const auto& item : slot->Player->Inventory->Storage)
            count += item->Type == type ? item->Count.Value() : 0;
        return count;
    }
    // Returns the very stack that was stored, since the machine is handed a particular stack and
    // not just a type.
    std::shared_ptr<Gameplay::ItemData> Carry(ItemType type, int count)
    {
        auto item = std::make_shared<Gameplay::ItemData>(type, 1.0F, count);
        slot->Player->Inventory->Storage.Add(item);
        return item;
    }

    Gameplay::Searching* searching = nullptr;
    QuestMachine* machine = nullptr;
    Gameplay::Quest* quest = nullptr;
    QQuickItem* status = nullptr;
};
} // namespace

// Three packs are owed. The stack of 2 goes whole and 1 comes out of the 5, which leaves one stack
// of 4, although the stack handed over could have paid alone. Progress rises by the 3 owed and not
// by 5.
TEST_F(QuestsTest, AGivenStackPaysOnlyWhatIsOwedTakingTheSmallestStacksFirst)
{
    Start(Fraction::Gopniks, 1); // three packs of seeds
    ASSERT_EQ(Quests().ActiveType.Value(), Kind::GiveItem);
    Carry(ItemType::Seeds, 2);
    const auto five = Carry(ItemType::Seeds, 5);
    machine->GiveRequiredItem(five);
    EXPECT_EQ(Quests().Progress.Value(), 3);
    EXPECT_EQ(Carried(ItemType::Seeds), 4);
    EXPECT_EQ(slot->Player->Inventory->Storage.Count(), 1U);
    // A wrong item is not taken.
    const auto other = Carry(ItemType::Bottle, 1);
    // Puts the quest back in debt, so that the refusal below comes from the wrong type and not
    // from nothing being owed.
    Quests().Progress.Set(0);
    machine->GiveRequiredItem(other);
    EXPECT_EQ(Quests().Progress.Value(), 0);
    EXPECT_EQ(Carried(ItemType::Bottle), 1);
}

TEST_F(QuestsTest, TheStatusTellsTheWaitTheRunningQuestAndTheEndOfEveryChain)
{
    struct Case
    {
        int reload;
        const char* text;
    };
    // The wait is in game minutes. 90 reads as 01:30 with the hour unit, 45 as 00:45 with the
    // minute unit, and zero invites the player to pick a quest.
    for (const auto& [reload, text] :
        {Case {90, "Next quest in: <#FFF>01:30 h"}, Case {45, "Next quest in: <#FFF>00:45 min"},
            Case {0, "<#FFF>Someone needs a hand: pick a quest"}}) {
        Quests().ReloadTime.Set(reload);
        EXPECT_EQ(Status(), QString::fromUtf8(text)) << reload;
    }
    // The last case left the reload time at zero, so no cooldown stands here. One quest done makes
    // this number 2 in the status.
    Start(Fraction::Homeless, 1);
    EXPECT_EQ(Status(), QStringLiteral("<#A85A24>#2:</color> <#FFF>Supper for Pashka"));

    // Every chain done: nothing is indexed past its end and no panel opens.
    Quests().ActiveType.Set(Kind::None);
    // A count equal to the chain's length is one past its last index, which is the state a
    // finished chain stays in.
    for (const auto fraction : {Fraction::General, Fraction::Homeless, Fraction::Gopniks})
        Quests().FractionsProgress.Set(fraction,
            static_cast<int>(content->Shared<GameData::QuestsDictSO>()->Quests.at(fraction).size()));
    // A wait is still running here, but the end of all chains takes precedence over the countdown.
    Quests().ReloadTime.Set(5);
    EXPECT_EQ(Status(), QStringLiteral("<#FFF>Every quest in the city is done"));
    quest->ShowQuest(Fraction::General);
    EXPECT_FALSE(quest->IsOpen());
}

TEST_F(QuestsTest, TheCooldownRunsDownWithTheMinutesAndFreesTheButtonsOfChainsWithQuestsLeft)
{
    // With seven done the Gopniks chain has no quest left, so its button must stay blocked even
    // when the cooldown is over.
    Quests().FractionsProgress.Set(Fraction::Gopniks, 7);
    Start(Fraction::General, 0);
    quest->ShowCurrentQuest();
    quest->GetRewardOrStartQuest(); // given up
    // Giving up costs a cooldown of 1440 minutes, one full game day, during which quests cannot be
    // taken from the board.
    EXPECT_EQ(Quests().ReloadTime.Value(), 1440);
    auto* general = Find<QQuickItem>("quests.take.General");
    auto* gopniks = Find<QQuickItem>("quests.take.Gopniks");
    EXPECT_FALSE(general->property("interactable").toBool());
    slot->World->AddTime(1000); // the first report after a start is skipped
    slot->World->AddTime(1440);
    // Time can advance by more than is left of the wait, so the counter may pass zero. Anything at
    // or below zero counts as over.
    EXPECT_LE(Quests().ReloadTime.Value(), 0);
    EXPECT_TRUE(general->property("interactable").toBool());
    EXPECT_FALSE(gopniks->property("interactable").toBool());
}

TEST_F(QuestsTest, ARewardQuestPaysTheFractionThatWasHelpedAndIsOnlyClaimedByTheOther)
{
    Start(Fraction::Homeless, 6);
    ASSERT_EQ(Quests().ActiveType.Value(), Kind::GetReward);
    machine->OnConfrimAction();
    // Marks the running quest as complete, so that the panel's button pays it out below and does
    // not give it up.
    Quests().Progress.Set(1);
    const int money = slot->Player->Money.Value();
    quest->ShowCurrentQuest();
    quest->GetRewardOrStartQuest();
    EXPECT_GT(slot->Player->Money.Value(), money);
    EXPECT_EQ(Quests().FractionsProgress.TryGet(Fraction::Homeless), 7);
    EXPECT_EQ(Quests().CompletedFraction, Fraction::Homeless);

    const int paid = slot->Player->Money.Value();
    // Without the cooldown the other fraction's reward quest can be shown at once.
    Quests().ReloadTime.Set(0);
    Quests().FractionsProgress.Set(Fraction::Gopniks, 6);
    quest->ShowQuest(Fraction::Gopniks);
    EXPECT_EQ(
        Find<QQuickItem>("quest.main")->property("caption").toString(), QStringLiteral("Quests/getReward"));
    // This quest has not been taken on, yet its panel already offers the reward. One press claims
    // it: the chain moves from 6 to 7 and no quest becomes active, but no money is paid a second
    // time.
    quest->GetRewardOrStartQuest();
    EXPECT_EQ(slot->Player->Money.Value(), paid);
    EXPECT_EQ(Quests().FractionsProgress.TryGet(Fraction::Gopniks), 7);
    EXPECT_EQ(Quests().ActiveType.Value(), Kind::None);
}

// Each press pays a fixed 500 of the 1,500. From 700 the first leaves 200, which is too little for
// another, so the second changes neither the progress nor the money and only shows the message.
TEST_F(QuestsTest, AMoneyPressPaysFiveHundredOrRunsTheNoMoneySequence)
{
    Start(Fraction::General, 5); // 1,500 for the swings
    auto* doQuest = machine->property("doQuestConstructor").value<Gameplay::GameTriggersConstructor*>();
    slot->Player->Money.Set(700);
    doQuest->Trigger();
    EXPECT_EQ(Quests().Progress.Value(), 500);
    EXPECT_EQ(slot->Player->Money.Value(), 200);
    doQuest->Trigger();
    EXPECT_EQ(Quests().Progress.Value(), 500);
    EXPECT_EQ(slot->Player->Money.Value(), 200);
    EXPECT_EQ(Message(), QStringLiteral("Not enough money: each go takes 500"));
}

TEST_F(QuestsTest, ItemQuestsOpenTheBagForWhatTheyAskAndAnyItemQuestsForAnything)
{
    auto* doQuest = machine->property("doQuestConstructor").value<Gameplay::GameTriggersConstructor*>();
    // Looks the step up anew on each call, because taking another quest changes the sequence.
    // Gives null when the sequence has no choosing step.
    const auto chooser = [&]() -> std::shared_ptr<Gameplay::ChooseConfig> {
        const auto step = doQuest->GetConstructable<Gameplay::ChooseItemConstructable>();
        return step ? step->Config() : nullptr;
    };
    Start(Fraction::Gopniks, 1); // three packs of seeds
    // A quest for one type of item has an item operation beside the choosing step, and its chooser
    // is limited to that type. The any-item quest further down has the choosing step alone,
    // without filters.
    ASSERT_EQ(doQuest->Sequence().size(), 2U);
    EXPECT_NE(doQuest->GetConstructable<Gameplay::ItemOperationsConstructable>(), nullptr);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->Text, "Quests/chooseItem");
    EXPECT_TRUE(chooser()->CloseOnChoose);
    EXPECT_EQ(chooser()->Items, (std::vector {ItemType::Seeds}));
    // What is picked in the bag reaches the quest.
    machine->ChooseRequest()->OnChoosed(Carry(ItemType::Seeds, 5));
    EXPECT_EQ(Quests().Progress.Value(), 3);

    quest->ShowCurrentQuest();
    quest->GetRewardOrStartQuest(); // given up
    // Giving up has started the cooldown, which is cleared so that the next quest can be taken.
    Quests().ReloadTime.Set(0);
    Start(Fraction::Homeless, 0); // ten bottles, any way they come
    ASSERT_EQ(doQuest->Sequence().size(), 1U);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_FALSE(chooser()->HasFilters());
    // Six of the ten bottles asked for are taken at once. The stack goes whole and the quest stays
    // open at 6.
    machine->ChooseRequest()->OnChoosed(Carry(ItemType::Bottle, 6));
    EXPECT_EQ(Quests().Progress.Value(), 6);
    EXPECT_EQ(Carried(ItemType::Bottle), 0);
}

TEST_F(QuestsTest, AnAnyItemQuestTakesAFittingStackWholeAndAnswersAnythingElseWithItsReaction)
{
    Start(Fraction::Gopniks, 4); // a tracksuit in good repair
    ASSERT_EQ(Quests().ActiveType.Value(), Kind::GiveAnyItem);
    auto& health = slot->Player->Attributes.at(GameData::AttributeKeys::AttributeType::Health);
    health->Set(50.0F);
    const auto worn = std::make_shared<Gameplay::ItemData>(ItemType::Sportswear, 0.3F, 1);
    slot->Player->Inventory->Storage.Add(worn);
    // The item is of the right type but too worn at 0.3. It stays in the bag, and the quest's
    // reaction takes 5 from the health of 50 and shows the damage effect.
    machine->GiveAnyItem(worn);
    EXPECT_EQ(Quests().Progress.Value(), 0);
    EXPECT_EQ(Carried(ItemType::Sportswear), 1);
    EXPECT_FLOAT_EQ(health->Value().Value(), 45.0F);
    EXPECT_TRUE(Find<QQuickItem>("effects.damaged")->isVisible());

    const auto good = std::make_shared<Gameplay::ItemData>(ItemType::Sportswear, 0.8F, 1);
    slot->Player->Inventory->Storage.Add(good);
    machine->GiveAnyItem(good);
    EXPECT_EQ(Quests().Progress.Value(), 1);
    // The one left is the worn suit refused earlier. The count alone could not tell which was
    // taken, hence the check for the good one below.
    EXPECT_EQ(Carried(ItemType::Sportswear), 1);
    EXPECT_FALSE(slot->Player->Inventory->Storage.Contains(good));
}

TEST_F(QuestsTest, ASearchQuestHidesItsItemInEveryDistrictsBinsUntilItEnds)
{
    using DropType = GameData::SearchDropSO::DropType;
    // Kept as a copy from before the quest, because taking the quest replaces the tables that
    // Drops() reports.
    const auto defaults = searching->Drops();
    Start(Fraction::Homeless, 3); // Marta's keepsake
    ASSERT_EQ(Quests().ActiveType.Value(), Kind::SearchForItem);
    for (const auto& [district, drop] : searching->Drops())
        EXPECT_EQ(drop, DropType::DarozEriDezuro);
    EXPECT_EQ(machine->ChooseRequest()->Items, (std::vector {ItemType::DarozEriDezuro}));
    // Giving up is one way for the quest to end, and it must give each district its former table
    // back, not just the current one.
    quest->ShowCurrentQuest();
    quest->GetRewardOrStartQuest(); // given up
    EXPECT_EQ(searching->Drops(), defaults);
}

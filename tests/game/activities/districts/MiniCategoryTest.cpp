/*
 * Checks how a mini-category panel turns configured actions into buttons, each with its own
 * sequence of steps, and how the controller picks the panel's category from the player's
 * destination. The fixture configures two places, gives four buttons a sequence each and starts
 * the panel from a container. Setup then fills the buttons for one place, and triggering a
 * sequence changes the money, attributes and effects in the shared slot. The last test adds
 * districts and shortcuts and lets destination changes drive the same panel.
 */
#include "game/activities/districts/MiniCategory.h"
#include "engine/scene/Container.h"
#include "engine/scene/Label.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/activities/districts/MiniCategoryController.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/MiniCategoryDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/AddRandomEffectsConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/PlaySoundConstructable.h"
#include "game/ui/widgets/UITextButton.h"
#include "tests/support/QmlTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tamzo;
using namespace tamzo::Gameplay;
using Mini = GameData::MiniCategorySO::MiniCategoryType;
using Destination = GameData::DestinationSO::DestinationType;
using District = GameData::DistrictSO::DistrictType;
using A = Attributable::AttributeType;

namespace {

/// A button as a scene makes one: a trigger to press, the label it writes to, and the behaviour on it.
struct Button
{
    Button()
        : behaviour(new UI::UITextButton(&trigger))
    {
        behaviour->EventTrigger = &trigger;
        behaviour->TextTmp = &label;
        EXPECT_TRUE(behaviour->StartIn(nullptr));
    }
    // Members are built in this order, so trigger and label exist before behaviour is created on
    // the one and pointed at the other. Behaviour is not deleted here: the trigger is passed to it
    // as its parent.
    UI::ButtonEventTrigger trigger;
    Engine::Label label;
    UI::UITextButton* behaviour;
};

/// A mini-category panel with four buttons over a slot, without a scene around it.
class MiniCategoryTest : public ::testing::Test, private Test::WithApp
{
protected:
    MiniCategoryTest()
    {
        auto& canteen = assets->MiniCategorys[Mini::Canteen];
        canteen.Name = Text("Places/miniCanteen");
        canteen.MainColor = {0.2F, 0.5F, 0.3F, 1.0F};
        GameData::MiniCategorySO::MiniCategoryAction soup;
        soup.String = Text("Places/soup");
        soup.Price = 40;
        soup.PlaySound = true;
        soup.Sound = GameData::AudioLibraryKeys::AudioLibrarySounds::Eat;
        // Both numbers are equal, so the gain is exactly 12 and the tests can compare the result
        // without a tolerance.
        soup.Attributes[A::Satiety] = {12.0F, 12.0F};
        // A full chance and a single effect to choose from make the outcome certain, so a test can
        // expect the effect after one tap.
        soup.EffectChance = 1.0F;
        GameData::RandomEffect full;
        full.Effect.Effect = GameData::PlayerEffectSO::EffectType::Satiety;
        full.Effect.Duration = 240;
        full.Effect.Level = 1;
        full.Weight = 1.0F;
        soup.Effects = {full};
        // Has neither price, sound nor effects, so its sequence should come down to the attribute
        // step alone.
        GameData::MiniCategorySO::MiniCategoryAction water;
        water.String = Text("Places/kompot");
        water.Attributes[A::Happiness] = {3.0F, 3.0F};
        canteen.Actions = {soup, water};
        auto& walk = assets->MiniCategorys[Mini::WalkWithFriends];
        walk.Actions = {water, water, water};

        QVariantList authored;
        for (auto& button : buttons) {
            auto sequence = std::make_unique<GameTriggersConstructor>();
            // The sequence gets raw pointers into the slot. The slot is declared before the
            // sequences, so it is destroyed after them.
            sequence->Initialize(slot->Player.get(), slot->World.get(), nullptr);
            authored.push_back(QVariantMap {{"button", QVariant::fromValue<QObject*>(button.behaviour)},
                {"constructor", QVariant::fromValue<QObject*>(sequence.get())}});
            sequences.push_back(std::move(sequence));
        }
        panel.SetButtons(authored);
        panel.setProperty("noMoneySequence", QVariant::fromValue(&noMoney));
        panel.setProperty("categoryTmp", QVariant::fromValue(&title));
        panel.setProperty("categoryBackground", QVariant::fromValue(&background));
        // Counts how often the refusal sequence completes. It has no steps in this fixture, so a
        // refusal shows as the counter going up and nothing else.
        QObject::connect(&noMoney, &GameTriggersConstructor::completeEvent, [this] { ++refusals; });
        container.RegisterInstance(assets);
        container.RegisterInstance(slot);
        EXPECT_TRUE(panel.StartIn(&container));
    }

    static GameData::LocalizedText Text(const char* reference)
    {
        // The result is dereferenced straight away, so the reference must be well formed, a table
        // and a key such as Places/soup. The error text is not passed on.
        std::string error;
        return *GameData::LocalizedText::FromText(reference, error);
    }
    float Value(A type) const { return slot->Player->Attributes.at(type)->Value().Value(); }

    std::shared_ptr<Save::SlotSave> slot = std::make_shared<Save::SlotSave>();
    std::shared_ptr<GameData::MiniCategoryDictSO> assets = std::make_shared<GameData::MiniCategoryDictSO>();
    Engine::Container container;
    Button buttons[4];
    std::vector<std::unique_ptr<GameTriggersConstructor>> sequences;
    GameTriggersConstructor noMoney;
    Engine::Label title;
    QQuickItem background;
    MiniCategory panel;
    int refusals = 0;
};

} // namespace

TEST_F(MiniCategoryTest, EachActionGetsItsButtonAndOnlyTheStepsItNeedsTheRestOfTheButtonsHide)
{
    panel.Setup(Mini::Canteen);
    EXPECT_EQ(title.Caption(), "Places/miniCanteen");
    EXPECT_EQ(panel.CategoryName(), "Canteen");
    EXPECT_EQ(background.property("color").value<QColor>(), QColor::fromRgbF(0.2F, 0.5F, 0.3F, 1.0F));
    EXPECT_EQ(buttons[0].label.Caption(), "Places/soup");
    EXPECT_EQ(buttons[1].label.Caption(), "Places/kompot");
    EXPECT_TRUE(buttons[0].trigger.isVisible());
    EXPECT_TRUE(buttons[1].trigger.isVisible());
    EXPECT_FALSE(buttons[2].trigger.isVisible());
    EXPECT_FALSE(buttons[3].trigger.isVisible());

    const auto& soup = sequences[0]->Sequence();
    // Soup sets a price, a sound, an effect and an attribute, hence four steps. Payment has to
    // stand first, because a short purse must stop the sequence before the later steps give
    // anything.
    ASSERT_EQ(soup.size(), 4U);
    EXPECT_TRUE(std::dynamic_pointer_cast<MoneyOperationsConstructable>(soup[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlaySoundConstructable>(soup[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<AddRandomEffectsConstructable>(soup[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<AddAttributesConstructable>(soup[3]));
    ASSERT_EQ(sequences[1]->Sequence().size(), 1U);
    EXPECT_TRUE(std::dynamic_pointer_cast<AddAttributesConstructable>(sequences[1]->Sequence()[0]));
    EXPECT_TRUE(sequences[2]->Sequence().empty());

    // The next place rebuilds every button.
    panel.Setup(Mini::WalkWithFriends);
    EXPECT_TRUE(buttons[2].trigger.isVisible());
    EXPECT_FALSE(buttons[3].trigger.isVisible());
    // The first button had four steps for soup and now has one. Setup must therefore clear the old
    // sequence; adding to it would give five.
    EXPECT_EQ(sequences[0]->Sequence().size(), 1U);
}

TEST_F(MiniCategoryTest, ATapPaysFirstAndAShortPurseRunsTheRefusalAndChangesNothing)
{
    panel.Setup(Mini::Canteen);
    // Satiety starts at 100 and drops to 50 here, so the soup's 12 brings it to 62. The price of
    // 40 leaves 10 of the 50 coins.
    slot->Player->Attributes.at(A::Satiety)->Add(-50.0F);
    slot->Player->Money.Set(50);
    sequences[0]->Trigger();
    EXPECT_EQ(slot->Player->Money.Value(), 10);
    EXPECT_EQ(Value(A::Satiety), 62.0F);
    EXPECT_TRUE(slot->Player->Effects->Effects().ContainsKey(GameData::PlayerEffectSO::EffectType::Satiety));

    // The 10 coins left do not cover 40. The refusal runs once, and neither money nor satiety
    // moves.
    sequences[0]->Trigger();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(slot->Player->Money.Value(), 10);
    EXPECT_EQ(Value(A::Satiety), 62.0F);

    // What costs nothing needs no money.
    sequences[1]->Trigger();
    EXPECT_EQ(refusals, 1);
}

TEST_F(MiniCategoryTest, TheControllerShowsTheDistrictsShortcutsButTheOneHereAndOpensThePlaceOnArrival)
{
    // Registered in this test alone: the controller needs the districts, while the panel started
    // without them in the fixture.
    auto districts = std::make_shared<GameData::DistrictsDictSO>();
    districts->Districts[District::Ridezizoraviv].Destinations[Destination::Canteen] = {};
    districts->Districts[District::Ridezizoraviv].Destinations[Destination::Park] = {};
    // A destination with no shortcut of its own, used below for a place where nothing has to be
    // hidden.
    districts->Districts[District::Ridezizoraviv].Destinations[Destination::Entrance] = {};
    // The club belongs to the other district, so its shortcut must stay hidden wherever the player
    // goes in this one.
    districts->Districts[District::Koltsevaya].Destinations[Destination::ClubMagicCity] = {};
    container.RegisterInstance(districts);
    QQuickItem canteen;
    QQuickItem park;
    QQuickItem club;
    MiniCategoryController controller;
    controller.SetCategoryOnDestination({
        {"Canteen",
            QVariantMap {{"category", "Canteen"}, {"button", QVariant::fromValue<QObject*>(&canteen)}}},
        {"Park",
            QVariantMap {{"category", "WalkWithFriends"}, {"button", QVariant::fromValue<QObject*>(&park)}}},
        {"ClubMagicCity",
            QVariantMap {{"category", "ClubMagicCity"}, {"button", QVariant::fromValue<QObject*>(&club)}}},
    });
    controller.setProperty("category", QVariant::fromValue(&panel));
    slot->Player->Map->Destination.Set(Destination::Canteen);
    ASSERT_TRUE(controller.StartIn(&container));
    controller.Initialize();

    // At the canteen from the start: its panel is open, its own shortcut hidden.
    EXPECT_EQ(panel.CategoryName(), "Canteen");
    EXPECT_FALSE(canteen.isVisible());
    EXPECT_TRUE(park.isVisible());
    EXPECT_FALSE(club.isVisible());

    slot->Player->Map->Destination.Set(Destination::Park);
    // The panel follows the category written beside the destination, not the destination's name:
    // Park opens WalkWithFriends.
    EXPECT_EQ(panel.CategoryName(), "WalkWithFriends");
    EXPECT_TRUE(canteen.isVisible());
    EXPECT_FALSE(park.isVisible());

    slot->Player->Map->Destination.Set(Destination::Entrance);
    // Entrance has no entry in the controller's map, so both shortcuts of the district come back,
    // while the club's remains hidden.
    EXPECT_TRUE(canteen.isVisible());
    EXPECT_TRUE(park.isVisible());
    EXPECT_FALSE(club.isVisible());
}

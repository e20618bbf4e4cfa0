/*
 * Checks single rules of the bag: room, swapping, wear, using things up, choosing an item, and the
 * item card with its price. A test puts items straight into the slot's model, adjusts its copy of
 * the catalogue where it needs round numbers, and then starts the inventory. After that it acts
 * through drags, clicks or the inventory's and card's methods, and reads the result from the
 * model, the tiles and the attribute rates. The price test runs once for each row of its table.
 */
#include "framework/ui/ScrollSnap.h"
#include "game/activities/inventory/ChooseItemConstructable.h"
#include "tests/game/activities/inventory/BagScope.h"

#include <QStringList>

using namespace tamzo;
using Attr = GameData::AttributeKeys::AttributeType;
using Action = GameData::ItemSO::ActionType;
using Slot = Gameplay::InventoryData::ClothSlot;
using Skill = GameData::SkillSO::Skill;

namespace {
class InventoryRulesTest : public Test::BagTest
{
protected:
    // Puts the item on directly in the model, past the buttons and drags, so the tests call it
    // before Start.
    Item Wear(ItemType type, Slot slot, float durability = 1.0F)
    {
        auto item = std::make_shared<Gameplay::ItemData>(type, durability, 1);
        Bag().AddCloth(slot, item);
        return item;
    }
    Item Equip(ItemType type, float durability = 1.0F)
    {
        auto item = std::make_shared<Gameplay::ItemData>(type, durability, 1);
        Bag().AddAccessory(item);
        return item;
    }
    void FillBag()
    {
        // Ends because a carried apple takes a place of its own; if apples merged into one stack,
        // the count would stop growing.
        while (Bag().Storage.Count() < 8)
            Carry(ItemType::Apple);
    }
};
} // namespace

TEST_F(InventoryRulesTest, AFullBagKeepsTheJacketOnAndAMoveWithinItGoesToItsEndSilently)
{
    const auto jacket = Wear(ItemType::Jacket, Slot::Body);
    FillBag();
    Start();
    inventory->Open();
    const float warmth = Rate(Attr::Temperature);
    EXPECT_GT(warmth, 0.0F);
    // On a jacket already worn, the wear action means taking it off. With eight apples in the bag
    // it has nowhere to go, so it stays on and keeps warming.
    inventory->PerformAction(Action::WearToBody, jacket);
    Frames(2);
    EXPECT_TRUE(NoRoomSaid()) << Message().toStdString();
    EXPECT_EQ(Bag().Clothes.TryGet(Slot::Body).value_or(nullptr), jacket);
    EXPECT_FLOAT_EQ(Rate(Attr::Temperature), warmth);

    // Clears the "no room" text, so that a message seen after the drag can come from the drag
    // alone.
    Find<QQuickItem>("popup.text")->setProperty("text", QString());
    // A copy of the pointer, because the drag reorders the list and index 0 then holds another
    // apple.
    const auto first = Bag().Storage[0];
    Frames(5);
    // World y grows upwards, so minus 60 lies lower on the screen.
    Drag(first, WorldOf("bag.empty") + QPointF(0, -60)); // below the bag's places, near no tile
    // Index 7 is the last of eight places. The item gives up its own place as it moves, so a full
    // bag is no obstacle and nothing is said.
    EXPECT_EQ(Bag().Storage[7], first);
    EXPECT_EQ(Bag().Storage.Count(), 8U);
    EXPECT_TRUE(Message().isEmpty());
}

TEST_F(InventoryRulesTest, WithFourAccessoriesAStoredOneDroppedOnAnotherSwapsWithIt)
{
    const auto bag = Equip(ItemType::Bag);
    Equip(ItemType::Umbrella);
    const auto heater = Equip(ItemType::Heater);
    Equip(ItemType::Pillow);
    const auto glasses = Carry(ItemType::Sunglasses);
    Start();
    inventory->Open();
    inventory->property("scrollSnap").value<UI::ScrollSnap*>()->ChangePage(1);
    // Drag reads both tile positions as it starts, so the page must have come to rest by then.
    Frames(30);
    const float happiness = Rate(Attr::Happiness);
    Drag(glasses, WorldOf(heater));
    EXPECT_EQ(Bag().Accessories.Count(), 4U);
    // The heater was put on third, and the glasses take over that very index instead of going to
    // the end.
    EXPECT_EQ(Bag().Accessories[2], glasses);
    EXPECT_TRUE(Bag().Storage.Contains(heater));
    EXPECT_TRUE(Bag().Accessories.Contains(bag));
    EXPECT_NEAR(Rate(Attr::Happiness),
        happiness + items->Find(ItemType::Sunglasses)->Attributes.at(Attr::Happiness), 1e-6F);
    EXPECT_NEAR(Rate(Attr::Temperature), 0.0F, 1e-6F); // the heater's warmth is off
}

TEST_F(InventoryRulesTest, TenacitySlowsWearAndABrokenThingKeepsItsPlaceWithoutItsEffects)
{
    // Sixty minutes at 0.01 would cost 0.6. With Tenacity at 10 the loss is 0.42, seven tenths of
    // that, which leaves 0.58.
    items->Items.at(ItemType::Jacket).DestroyPerMinute = 0.01F;
    slot->Player->Leveling->Skills.Set(Skill::Tenacity, 10);
    const auto jacket = Wear(ItemType::Jacket, Slot::Body);
    const auto cap = Wear(ItemType::Cap, Slot::Head);
    Start();
    slot->World->AddTime(60);
    EXPECT_NEAR(jacket->Durabilty().Value(), 1.0F - 0.42F, 1e-5F);

    const float capWarmth = items->Find(ItemType::Cap)->Attributes.at(Attr::Temperature);
    // At the slowed rate, ten minutes cost 0.07, more than the 0.05 left, so durability stops at
    // zero instead of going below it.
    jacket->SetDurability(0.05F);
    slot->World->AddTime(10);
    EXPECT_EQ(jacket->Durabilty().Value(), 0.0F);
    EXPECT_NEAR(Rate(Attr::Temperature), capWarmth, 1e-6F);
    EXPECT_EQ(Bag().Clothes.TryGet(Slot::Body).value_or(nullptr), jacket);
    ASSERT_NE(Tile(jacket), nullptr);
    EXPECT_EQ(Tile(jacket)->parentItem(), inventory->ClothSlots().value("Body").value<QQuickItem*>());
    inventory->PerformAction(Action::WearToBody, jacket);
    EXPECT_TRUE(Bag().Storage.Contains(jacket));
    // The jacket's warmth already went when it broke. Taking it off must not subtract it a second
    // time, so the cap's share stays as it was.
    EXPECT_NEAR(Rate(Attr::Temperature), capWarmth, 1e-6F);
    (void)cap;
}

TEST_F(InventoryRulesTest, UsingAStackSpendsAllOfIt)
{
    // One entry with a count of three: a single use removes the entry and its tile, not one piece
    // of it.
    const auto lavash = Carry(ItemType::Lavash, 1.0F, 3);
    slot->Player->Attributes.at(Attr::Satiety)->Set(10.0F);
    Start();
    inventory->PerformAction(Action::Use, lavash);
    EXPECT_FALSE(Bag().Storage.Contains(lavash));
    EXPECT_EQ(Tile(lavash), nullptr);
    EXPECT_GT(slot->Player->Attributes.at(Attr::Satiety)->Value().Value(), 10.0F);
}

TEST_F(InventoryRulesTest, ABatteryFromTheBagChargesThePhoneUpToFullAndIsUsedUp)
{
    const auto flat = Carry(ItemType::BattaryL1);
    const auto second = Carry(ItemType::BattaryL1);
    slot->Player->DidAdorir->SetBattary(0.05F);
    Start();
    inventory->PerformAction(Action::Use, flat);
    EXPECT_FALSE(Bag().Storage.Contains(flat));
    // From 0.05 to above 0.25 means that one battery adds more than 0.2.
    EXPECT_GT(slot->Player->DidAdorir->Battary().Value(), 0.25F);
    // From 0.9 the same battery would pass 1.0, so the charge is cut at full and the battery is
    // still spent.
    slot->Player->DidAdorir->SetBattary(0.9F);
    inventory->PerformAction(Action::Use, second);
    EXPECT_FALSE(Bag().Storage.Contains(second));
    EXPECT_FLOAT_EQ(slot->Player->DidAdorir->Battary().Value(), 1.0F);
}

TEST_F(InventoryRulesTest, AChoiceGreysOutWhatTheFiltersRefuseAndClosingOnChoiceLeavesThePausesAsTheyWere)
{
    const auto fresh = Carry(ItemType::TShirt, 1.0F);
    const auto used = Carry(ItemType::Jeans, 0.7F);
    const auto worn = Carry(ItemType::Cap, 0.3F);
    Start();
    auto config = std::make_shared<Gameplay::ChooseConfig>();
    config->Text = "Bag/chooseMend";
    config->CloseOnChoose = true;
    // Of the three items only the cap at 0.3 lies in this range; 1.0 and 0.7 are above it.
    config->DurabilityRange = {0.0F, 0.5F};
    Item chosen;
    Engine::Lifetime owner;
    config->OnChoosed.Add(Engine::Callback<Item>(owner, [&chosen](const Item& item) { chosen = item; }));
    Gameplay::ChooseItemConstructable step;
    step.Build(nullptr, inventory, config);

    // Triggering opens the bag and leaves the step waiting. The panel count is how the test sees
    // the pause that the open bag holds.
    auto run = step.Trigger();
    EXPECT_FALSE(run.IsDone());
    EXPECT_EQ(panels->Count(), 1U);
    EXPECT_FALSE(Tile(fresh)->IsInteractable());
    EXPECT_FALSE(Tile(used)->IsInteractable());
    EXPECT_TRUE(Tile(worn)->IsInteractable());
    // A second request on the open bag adds no pause, and a second run of the waiting step is refused.
    inventory->OpenChooseItem(*config);
    EXPECT_EQ(panels->Count(), 1U);
    auto second = step.Trigger();
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(run.IsDone());

    // A click on an allowed tile runs the handlers, finishes the step with true and, because of
    // CloseOnChoose, closes the bag.
    Tile(worn)->OnClick();
    ASSERT_TRUE(run.IsDone());
    EXPECT_TRUE(run.Result());
    EXPECT_EQ(chosen, worn);
    EXPECT_FALSE(inventory->IsOpen());
    EXPECT_EQ(panels->Count(), 0U);
    // The test's own handler remains; the step has taken back those it added, so a request can be
    // used again without old steps answering.
    EXPECT_EQ(config->OnChoosed.Count(), 1U);
    EXPECT_EQ(config->OnCancel.Count(), 0U);

    // Closed without a choice: the step fails, the request keeps only its own handler.
    auto cancelled = step.Trigger();
    inventory->Close();
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(cancelled.Result());
    EXPECT_EQ(config->OnChoosed.Count(), 1U);
    EXPECT_EQ(panels->Count(), 0U);
    // Closing a closed bag must not release a pause a second time.
    inventory->Close();
    EXPECT_EQ(panels->Count(), 0U);
    // The next look in the bag is a casual one, every tile alive again.
    inventory->Open();
    EXPECT_EQ(inventory->Mode(), Gameplay::CharacterInventory::InventoryMode::Casual);
    EXPECT_TRUE(Tile(fresh)->IsInteractable());
}

namespace {
// One row of the price table: the catalogue price and the seller's standing go in, the card's
// price and the sell button's visibility come out.
struct PriceCase
{
    int price;
    float durability;
    bool topCharisma;
    /// The general reputation as a share of its top.
    float general;
    int expected;
    bool sells;
};
class ItemPriceTest : public Test::BagTest, public ::testing::WithParamInterface<PriceCase>
{ };
} // namespace

TEST_P(ItemPriceTest, TheCardAsksWhatTheItemFetchesAndOffersTheSaleFromAHundred)
{
    const auto& c = GetParam();
    items->Items.at(ItemType::Bag).Price = c.price;
    if (c.topCharisma)
        slot->Player->Leveling->Skills.Set(Skill::Charisma, 10);
    const auto general = GameData::ReputationSO::ReputationType::General;
    const int top = content->Get<GameData::ReputationsDictSO>().Reputations.at(general).Max;
    // The share is cut to a whole number of points, as reputation is counted in integers.
    slot->Player->Reputations.at(general)->Set(static_cast<int>(c.general * static_cast<float>(top)));
    const auto item = Carry(ItemType::Bag, c.durability);
    Start();
    info->Open(item, true);
    EXPECT_EQ(info->ItemPrice(), c.expected);
    EXPECT_EQ(Find<QQuickItem>("item.sell")->isVisible(), c.sells);
}

// Rows without charisma or reputation fit half of price times durability: 600 at 0.31 gives 93,
// and 402 at 0.5 gives 100.5, shown as 100. At 0.3 the item fetches nothing. With both bonuses,
// 600 gives 150 at durability 0.4 and at 1.0 alike, so a better state adds nothing there. The
// button appears at 100 but not at 93.
INSTANTIATE_TEST_SUITE_P(Prices, ItemPriceTest,
    ::testing::Values(PriceCase {600, 0.5F, false, 0, 150, true}, PriceCase {600, 0.3F, false, 0, 0, false},
        PriceCase {600, 0.31F, false, 0, 93, false}, PriceCase {402, 0.5F, false, 0, 100, true},
        PriceCase {600, 0.4F, true, 0.5F, 150, true}, PriceCase {600, 1.0F, true, 0.5F, 150, true}));

TEST_F(InventoryRulesTest, TheCardShowsLifetimeInTensAndAShopsStockWithoutButtons)
{
    // The lifetime is one divided by the wear per minute, shown in tens: 125 minutes become 120,
    // so the half does not go up, and 135.5 become 140.
    items->Items.at(ItemType::Jacket).DestroyPerMinute = 1.0F / 125.0F;
    items->Items.at(ItemType::Cap).DestroyPerMinute = 1.0F / 135.5F;
    const auto jacket = Carry(ItemType::Jacket);
    const auto cap = Carry(ItemType::Cap);
    Start();
    const auto lifetime = [this](const Item& item) {
        info->Open(item, true);
        info->SwitchAdditionalInfo();
        return Find<QQuickItem>("item.description")->property("text").toString();
    };
    EXPECT_TRUE(lifetime(jacket).contains(QStringLiteral("Lasts, minutes: 120;")))
        << lifetime(jacket).toStdString();
    EXPECT_TRUE(lifetime(cap).contains(QStringLiteral("Lasts, minutes: 140;")))
        << lifetime(cap).toStdString();
    info->Close();

    info->Open(jacket, false);
    EXPECT_FALSE(Find<QQuickItem>("item.use")->isVisible());
    EXPECT_FALSE(Find<QQuickItem>("item.sell")->isVisible());
    EXPECT_FALSE(Find<QQuickItem>("item.trash")->isVisible());
    // Hidden buttons are not enough: the methods behind them must also do nothing for a shop's
    // item, or the jacket would leave the bag.
    info->UseItem();
    info->SellItem();
    EXPECT_TRUE(Bag().Storage.Contains(jacket));
}

/*
 * Checks the shop panel from its price arithmetic up to a finished purchase, with the panel loaded
 * from QML and driven by its buttons. The fixture puts a chosen stock into the player's shops,
 * opens the panel on that shop type, then reads the rows back or presses a buy button found by its
 * object name. A test calls Stock before Enter, so that the panel opens on offers the test knows.
 * Money, bag and stock are read from the save slot, which shows what a purchase really changed.
 */
#include "game/activities/shop/Shop.h"
#include "game/activities/shop/UIShopItem.h"
#include "tests/game/activities/TradeFixture.h"

#include <gtest/gtest.h>

using namespace tamzo;
using Gameplay::Shop;
using ShopType = GameData::ShopSO::ShopType;
using ItemType = GameData::ItemSO::ItemType;
using WriteType = GameData::WriteSO::WriteType;

// The sale is a fraction of the price, and a result ending in a half goes to the even neighbour.
// 99 at half price is 49.5 and becomes 50, while 97 gives 48.5 and becomes 48. Rounding the sale
// before subtracting would give 49 for the first case, so the order of the two steps is tested
// too.
TEST(ShopPrice, TheSaleComesOffThePriceRoundedHalfToEven)
{
    struct Case
    {
        int price;
        float sale;
        int expected;
    };
    for (const Case c :
        {Case {99, 0.5F, 50}, Case {97, 0.5F, 48}, Case {200, 0.0F, 200}, Case {180, 0.25F, 135}}) {
        GameData::ItemSO item;
        item.Price = c.price;
        // The entry brings the sale and the item brings the price. GetPrice is static, so this
        // test needs neither a panel nor loaded content.
        const Shop::ShopItem entry(std::make_shared<Gameplay::ItemData>(ItemType::Lavash, 1.0F, 1), c.sale);
        EXPECT_EQ(Shop::GetPrice(entry, item), c.expected) << c.price << " less " << c.sale;
    }
}

namespace {
class ShopTest : public Test::TradeFixture
{
protected:
    void SetUp() override
    {
        TradeFixture::SetUp();
        ASSERT_TRUE(MakeStreet(R"(
    ScrollPanel { id: list; anchors.fill: parent }
    ShopPanel { anchors.fill: parent; list: list; itemInfo: null }
)"));
        shop = Find<Shop>("shop.panel");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(shop, nullptr);
        shop->Initialize();
    }

    /// Gives `type` a stock of the offers listed, each as (item, count, sale).
    void Stock(ShopType type, std::initializer_list<std::tuple<ItemType, int, float>> offers)
    {
        // A new stock replaces whatever the shop was given at the start, so a test sees just the
        // offers it listed.
        auto stock = std::make_shared<Gameplay::ShopData>();
        for (const auto& [item, count, sale] : offers)
            stock->Items.push_back(std::make_shared<Shop::ShopItem>(
                std::make_shared<Gameplay::ItemData>(item, 1.0F, count), sale));
        slot->Player->Shops.Set(type, stock);
    }
    void Enter(ShopType type)
    {
        shop->SetShopType(type);
        shop->Open();
        // Gives the opened panel time to settle before its rows are read or pressed.
        Run(0.4);
    }
    [[nodiscard]] std::vector<ItemType> ShownOffers() const
    {
        std::vector<ItemType> shown;
        // A row can be in the panel's collection and still be hidden, for instance by the category
        // sort, so visibility is checked as well as presence.
        for (const auto& [type, row] : shop->ShownItems()) {
            if (row.UiShopItem && row.UiShopItem->isVisible())
                shown.push_back(type);
        }
        return shown;
    }
    void Buy(ItemType type)
    {
        // The joined name is a temporary that lives to the end of this statement, long enough for
        // Find to read its characters.
        auto* button
            = Find<QQuickItem>(("shop.offer." + std::string(GameData::Enums::ToText(type)) + ".buy").c_str());
        // A failed assertion here leaves Buy alone; the calling test goes on and fails at its next
        // expectation.
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "pointerClickEvent");
        Run(0.3);
    }

    Shop* shop = nullptr;
};
} // namespace

TEST_F(ShopTest, AnOfferSaysItsSaleInWholePercentsAndNothingWithoutOne)
{
    // The sale is written next to the price and not taken off it: 150 stays 150. A sale of 0.255
    // reads as 25, without the remaining half percent, and a zero sale leaves out the bracket
    // together with its markup.
    EXPECT_EQ(UI::UIShopItem::PriceText("Trade/cost", 150, "UI/currency", 0.255F),
        "Price 150 c.<b><#FFF381> (-25%)");
    EXPECT_EQ(UI::UIShopItem::PriceText("Trade/cost", 150, "UI/currency", 0.0F), "Price 150 c.");
}

TEST_F(ShopTest, EveryShopIsStockedAtStartTheRarestLastAndEveryNewDayReplacesAllSix)
{
    auto& shops = slot->Player->Shops;
    ASSERT_EQ(shops.Count(), 6U);
    const auto& items = content->Get<GameData::ItemsDictSO>();
    std::vector<std::shared_ptr<Gameplay::ShopData>> before;
    for (const auto& [type, stock] : shops) {
        // Starts again for each shop, so the order is checked within one stock. Equal rarities may
        // follow each other, and the comparison goes by the enum's numeric values.
        int rarity = 0;
        for (const auto& entry : stock->Items) {
            EXPECT_GT(entry->Data->Count.Value(), 0);
            const int next = static_cast<int>(items.Find(entry->Data->Type)->Rariry);
            EXPECT_LE(rarity, next);
            rarity = next;
        }
        // Holding the old stocks keeps them alive past the restock. Were they freed, a new stock
        // could land at an old address and compare equal.
        before.push_back(stock);
    }
    slot->World->DayNumber.Set(2);
    // Old and new stocks are paired by position, which relies on the shops keeping their order and
    // number when the day changes.
    std::size_t index = 0;
    for (const auto& [type, stock] : shops)
        EXPECT_NE(stock, before[index++]);
}

TEST_F(ShopTest, APurchaseTakesOnePieceAtItsPriceAndTheLastOneTakesItsRowAway)
{
    Stock(ShopType::Troechka, {{ItemType::Lavash, 2, 0.5F}, {ItemType::Noodles, 1, 0.0F}});
    slot->Player->Money.Set(1000);
    Enter(ShopType::Troechka);
    EXPECT_EQ(ShownOffers(), (std::vector {ItemType::Lavash, ItemType::Noodles}));
    EXPECT_TRUE(TextOf("list.text").endsWith("1,000 c.")) << TextOf("list.text").toStdString();

    // Halving with integers has to agree with the rounding in GetPrice, so the content's price
    // matters: 98 gives 49 both ways, but 99 would give 49 here and 50 there.
    const int lavash = content->Get<GameData::ItemsDictSO>().Find(ItemType::Lavash)->Price;
    Buy(ItemType::Lavash);
    EXPECT_TRUE(TextOf("dialog.content").contains(QString::number(lavash / 2)))
        << TextOf("dialog.content").toStdString();
    Answer(true);
    EXPECT_EQ(slot->Player->Money.Value(), 1000 - lavash / 2);
    // The offer held two pieces and the bag receives one, so a purchase moves a single piece and
    // not the whole stack.
    ASSERT_EQ(slot->Player->Inventory->Storage.Count(), 1U);
    EXPECT_EQ(slot->Player->Inventory->Storage[0]->Type, ItemType::Lavash);
    EXPECT_EQ(slot->Player->Inventory->Storage[0]->Count.Value(), 1);

    const int noodles = content->Get<GameData::ItemsDictSO>().Find(ItemType::Noodles)->Price;
    Buy(ItemType::Noodles);
    Answer(true);
    EXPECT_EQ(slot->Player->Money.Value(), 1000 - lavash / 2 - noodles);
    EXPECT_FALSE(shop->ShownItems().contains(ItemType::Noodles));
    // The sold-out offer stays in the stock with nothing left, and shows again nowhere.
    EXPECT_EQ(slot->Player->Shops.TryGet(ShopType::Troechka).value()->Items.size(), 2U);
    Find<Gameplay::ScrollPanelController>("list.panel")->Close();
    // The detour through another shop makes the panel show Troechka afresh, which gives the
    // sold-out entry its chance to come back as a row.
    Enter(ShopType::Pharmacy);
    Enter(ShopType::Troechka);
    EXPECT_EQ(ShownOffers(), std::vector {ItemType::Lavash});
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ShopTest, NoMoneyOrAFullBagIsRefusedWithItsMessageAndNothingChanges)
{
    Stock(ShopType::Vadorarezade, {{ItemType::Apple, 3, 0.0F}});
    slot->Player->Money.Set(1);
    Enter(ShopType::Vadorarezade);
    Buy(ItemType::Apple);
    // The refusal has several wordings, and any of them is accepted.
    EXPECT_TRUE(Alternatives("Trade", "noMoney").contains(Message())) << Message().toStdString();
    // With too little money the purchase stops before the confirmation dialog.
    EXPECT_FALSE(Shows("dialog.panel"));

    // Enough money for an apple, which leaves the full bag as the reason for the second refusal.
    slot->Player->Money.Set(5000);
    for (int i = 0; i < Gameplay::InventoryData::STORAGE_MAX; ++i)
        (void)Carry(ItemType::Bottle);
    Buy(ItemType::Apple);
    EXPECT_TRUE(Alternatives("Trade", "noFreeSpace").contains(Message())) << Message().toStdString();
    EXPECT_EQ(slot->Player->Money.Value(), 5000);
    EXPECT_EQ(slot->Player->Shops.TryGet(ShopType::Vadorarezade).value()->Items[0]->Data->Count.Value(), 3);
}

TEST_F(ShopTest, TheSortShowsOneCategoryAtATimeAndAnEmptyShopSaysItIsSoldOut)
{
    Stock(ShopType::Zadizora,
        {{ItemType::Cap, 1, 0.0F}, {ItemType::ThreadsL2, 1, 0.0F}, {ItemType::Jeans, 1, 0.0F}});
    Enter(ShopType::Zadizora);
    EXPECT_EQ(ShownOffers(), (std::vector {ItemType::Cap, ItemType::Jeans}));
    EXPECT_EQ(TextOf("list.sort"), String("ItemCategories", "Cloth"));
    // The sort follows the categories found in the stock. Two are present here, so the first step
    // goes from clothes to threads and the second comes back round to clothes.
    QMetaObject::invokeMethod(Find<QQuickItem>("list.sortNext"), "pointerClickEvent");
    EXPECT_EQ(ShownOffers(), std::vector {ItemType::ThreadsL2});
    QMetaObject::invokeMethod(Find<QQuickItem>("list.sortNext"), "pointerClickEvent");
    EXPECT_EQ(ShownOffers(), (std::vector {ItemType::Cap, ItemType::Jeans}));
    EXPECT_FALSE(Shows("shop.soldOut"));
    Find<Gameplay::ScrollPanelController>("list.panel")->Close();

    // Without offers there is no category to name, so the sort text is empty and the sold-out sign
    // takes over.
    Stock(ShopType::Pharmacy, {});
    Enter(ShopType::Pharmacy);
    EXPECT_TRUE(ShownOffers().empty());
    EXPECT_EQ(TextOf("list.sort"), "");
    EXPECT_TRUE(Shows("shop.soldOut"));
}

TEST_F(ShopTest, TheFoodShopAndTheMarketAddTheirDiaryNoteOnTheFirstVisitOnly)
{
    auto& writes = slot->Player->Writes;
    EXPECT_FALSE(writes.TryGet(WriteType::FoodToEat).has_value());
    Enter(ShopType::Vadorarezade);
    const auto note = writes.TryGet(WriteType::FoodToEat);
    // The unread state doubles as a marker. The pointer shares the note with the diary, so turning
    // it to Old changes the stored note; if a later visit added the note again, the last check
    // would find a new, unread one.
    ASSERT_TRUE(note.has_value());
    (*note)->Sort = Gameplay::WriteData::SortType::Old;
    Find<Gameplay::ScrollPanelController>("list.panel")->Close();
    Enter(ShopType::Zadizora);
    EXPECT_TRUE(writes.TryGet(WriteType::Inventory).has_value());
    Find<Gameplay::ScrollPanelController>("list.panel")->Close();
    Enter(ShopType::Vadorarezade);
    EXPECT_EQ(writes.TryGet(WriteType::FoodToEat).value()->Sort, Gameplay::WriteData::SortType::Old);
}

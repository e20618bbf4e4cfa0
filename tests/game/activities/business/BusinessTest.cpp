/*
 * Tests the morning settlement of a player's businesses, the tax it works with and the choice of
 * what the main button offers. Settle takes the tax and the draw of each day's figure as
 * functions, so the tests replace chance with listed figures and can count how often they are
 * asked. Money, debt and business reputation live on the player, and every settlement changes them
 * in place; tests that settle twice therefore build on the first result.
 */
#include "game/activities/business/Business.h"
#include "framework/save/SaveManager.h"
#include "game/activities/business/OpenBusiness.h"
#include "game/model/save/StoredForm.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <vector>

using namespace tamzo;
using Gameplay::Business;
using Gameplay::OpenBusiness;
using BuisnessType = GameData::BuisnessSO::BuisnessType;
using ReputationType = GameData::ReputationSO::ReputationType;
using MainAction = OpenBusiness::MainAction;

namespace {

/// Two street businesses and one of the Ring Road, with round figures.
GameData::BuisnessDictSO Buisnesses()
{
    // All three businesses share the same figures, so a test that tells them apart does so by type
    // or reputation group alone.
    GameData::BuisnessSO buisness;
    buisness.IncomeRange = {100, 200};
    buisness.ExpensesRange = {50, 100};
    buisness.MoneyRequired = {1000, 11000};
    buisness.ReputationRequired = {20, 220};
    buisness.IncomePerLevelMultiplier = 0.25F;
    buisness.ExpensesPerLevelDemultiplier = 0.03F;
    GameData::BuisnessDictSO dict;
    dict.DefaultTax = 0.2F;
    dict.Buisnesses[ReputationType::Homeless][BuisnessType::CollectingBottles] = buisness;
    dict.Buisnesses[ReputationType::Homeless][BuisnessType::Begging] = buisness;
    dict.Buisnesses[ReputationType::Gopniks][BuisnessType::BeerResale] = buisness;
    return dict;
}

void Own(Gameplay::Player& player, BuisnessType type, int level, int debt = 0)
{
    auto record = std::make_shared<Gameplay::BuisnessData::Buisness>();
    record->Level = level;
    record->MoneyDebt = debt;
    player.Buisness->Buisnesses.Set(type, std::move(record));
}

// Only for a business that the player owns, since the record is taken straight from the lookup.
int Debt(const Gameplay::Player& player, BuisnessType type)
{
    return player.Buisness->Buisnesses.TryGet(type).value()->MoneyDebt;
}

/// Draws the given figures one after the other, and counts what it was asked for.
struct Draws
{
    std::deque<int> Figures;
    int Asked = 0;
    // The returned function points back at this object, which must stay in place while it is used.
    // It ignores the range it is given and removes one figure for each call, so the list needs at
    // least as many figures as there are draws.
    Business::Draw Draw()
    {
        return [this](GameData::IntPair) {
            ++Asked;
            const int figure = Figures.front();
            Figures.pop_front();
            return figure;
        };
    }
};

// A fixed tax in the form Settle expects, which is a function because it is asked again for each
// business.
std::function<float()> Tax(float tax)
{
    return [tax] { return tax; };
}

} // namespace

TEST(Business, AMorningPaysTheRevenueAndTurnsALossThatCannotBePaidIntoDebt)
{
    struct Case
    {
        int Money;
        std::vector<int> Figures;
        int MoneyAfter;
        int Total;
        std::vector<int> Debts;
        // Starts at 1 and loses 0.03 for each new debt, so two debts leave 0.94.
        float Reputation;
    };
    const std::vector<Case> cases {
        // The loss is more than the 10 in hand: it becomes a debt, and the profit line still counts it.
        {10, {100, -30}, 110, 70, {0, 30}, 0.97F},
        // A loss that can be paid is paid at once; the day comes to nothing.
        {200, {50, -50}, 200, 0, {0, 0}, 1.0F},
        // The day's income arrives after the losses: it cannot cover one.
        {20, {100, -30}, 120, 70, {0, 30}, 0.97F},
        {30, {-30, 100}, 100, 70, {0, 0}, 1.0F},
        // Two debts in one morning cost reputation twice.
        {0, {-5, -7}, 0, -12, {5, 7}, 0.94F},
        // Money stops at its limit rather than turning into a debt of two billion.
        {std::numeric_limits<int>::max() - 50, {100, 20}, std::numeric_limits<int>::max(), 120, {0, 0}, 1.0F},
    };
    const auto dict = Buisnesses();
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << "money " << c.Money << ", draws " << c.Figures[0] << ", " << c.Figures[1]);
        Gameplay::Player player;
        player.Money.Set(c.Money);
        Own(player, BuisnessType::CollectingBottles, 1);
        // The first figure and the first expected debt belong to collecting bottles, the second of
        // each to begging.
        Own(player, BuisnessType::Begging, 1);
        Draws draws {{c.Figures.begin(), c.Figures.end()}};
        // In the first case the 30 cannot be taken from 10, so it becomes a debt and the money
        // stays. The income of 100 then makes 110, while the total is 100 - 30 = 70. In the fourth
        // the loss of 30 is just covered, leaving 0 before the 100 comes in.
        const auto result = Business::Settle(player, dict, Tax(0.2F), draws.Draw());
        EXPECT_EQ(player.Money.Value(), c.MoneyAfter);
        EXPECT_EQ(result.Total, c.Total);
        EXPECT_EQ(result.FellIntoDebt, c.Debts[0] > 0 || c.Debts[1] > 0);
        EXPECT_EQ(Debt(player, BuisnessType::CollectingBottles), c.Debts[0]);
        EXPECT_EQ(Debt(player, BuisnessType::Begging), c.Debts[1]);
        // Compared with a tolerance, because the reputation is a float reached by subtraction.
        EXPECT_NEAR(player.Buisness->Reputation().Value(), c.Reputation, 1e-6F);
    }
}

TEST(Business, ADebtInTheMorningTaxesTheBusinessesSettledAfterIt)
{
    const auto dict = Buisnesses();
    Gameplay::Player player;
    Own(player, BuisnessType::CollectingBottles, 1);
    Own(player, BuisnessType::Begging, 1);
    std::vector<float> taxes;
    // Reads the reputation at the moment of each call and notes the answer, which shows when
    // Settle asks for the tax.
    const auto tax = [&] {
        taxes.push_back(1.0F - player.Buisness->Reputation().Value());
        return taxes.back();
    };
    // The player has no money, so the loss of 30 becomes a debt and lowers the reputation from 1
    // to 0.97 before the second business is settled. Its tax is then 0.03. A tax asked for once,
    // before the first business, would fail the count below.
    Draws draws {{-30, 10}};
    Business::Settle(player, dict, tax, draws.Draw());
    ASSERT_EQ(taxes.size(), 2U);
    EXPECT_NEAR(taxes[0], 0.0F, 1e-6F);
    EXPECT_NEAR(taxes[1], 0.03F, 1e-6F);
}

TEST(Business, ABusinessInDebtEarnsNothingUntilPaidAndThenEarnsAgain)
{
    const auto dict = Buisnesses();
    Gameplay::Player player;
    Own(player, BuisnessType::CollectingBottles, 2, 120);
    Draws draws {{40, 40}};
    auto result = Business::Settle(player, dict, Tax(0.2F), draws.Draw());
    // The business in debt is passed over before any figure is drawn, so both figures are still
    // waiting for the next morning.
    EXPECT_EQ(draws.Asked, 0);
    EXPECT_EQ(result.Total, 0);
    EXPECT_EQ(player.Money.Value(), 0);

    // Paid off (as the panel does), the business draws its revenue the next morning.
    player.Buisness->Buisnesses.TryGet(BuisnessType::CollectingBottles).value()->MoneyDebt = 0;
    result = Business::Settle(player, dict, Tax(0.2F), draws.Draw());
    // The counter runs on from the first settlement: 0 then and 1 now.
    EXPECT_EQ(draws.Asked, 1);
    EXPECT_EQ(player.Money.Value(), 40);
}

TEST(Business, ADebtSurvivesASaveAndTheNextMorningsAfterItGoOnAsBefore)
{
    const auto dict = Buisnesses();
    Gameplay::Player player;
    player.Money.Set(5);
    Own(player, BuisnessType::CollectingBottles, 1);
    Own(player, BuisnessType::BeerResale, 4);
    // The loss of 60 is more than the 5 in hand and becomes a debt. The 80 from the other business
    // then brings the money to 85, and the debt is not paid from it.
    Draws first {{-60, 80}};
    Business::Settle(player, dict, Tax(0.2F), first.Draw());

    // As a restart in between would: the stored form, read back.
    const auto json = Save::ToJson(player.ToDTO(), Save::SaveManager::JsonSettings);
    Gameplay::Player::PlayerDataTransferObject dto;
    // Going through the dumped text, not just the object in memory, also covers what writing and
    // parsing do to the values.
    Save::FromJson(Engine::Json::parse(json.dump()), dto, Save::SaveManager::JsonSettings);
    const auto loaded = Gameplay::Player::FromDTO(dto);
    EXPECT_EQ(Debt(*loaded, BuisnessType::CollectingBottles), 60);
    EXPECT_EQ(loaded->Money.Value(), 85);
    EXPECT_FLOAT_EQ(loaded->Buisness->Reputation().Value(), 0.97F);

    // The original and the reloaded player must behave alike. The business in debt draws nothing,
    // so one figure is enough: the loss of 10 is paid from 85, leaving 75, and the old debt stays
    // at 60.
    for (auto* copy : {&player, loaded.get()}) {
        Draws next {{-10}};
        const auto result = Business::Settle(*copy, dict, Tax(0.2F), next.Draw());
        EXPECT_EQ(next.Asked, 1);
        EXPECT_EQ(result.Total, -10);
        EXPECT_EQ(copy->Money.Value(), 75);
        EXPECT_EQ(Debt(*copy, BuisnessType::CollectingBottles), 60);
        EXPECT_EQ(copy->Buisness->Buisnesses.TryGet(BuisnessType::BeerResale).value()->Level, 4);
    }
}

TEST(Business, TheTaxFallsWithTheBusinessReputationAndTheGeneralOne)
{
    const auto dict = Buisnesses();
    GameData::ReputationsDictSO reputations;
    // General reputation counts in proportion to this maximum, so the 1000 set below is the full
    // amount.
    reputations.Reputations[ReputationType::General].Max = 1000;
    Gameplay::Player player;
    EXPECT_NEAR(Business::GetTax(player, dict, reputations), 0.2F, 1e-6F);
    player.Buisness->SetReputation(0.3F);
    // The default 0.2 plus the 0.7 that the business reputation lacks from 1.
    EXPECT_NEAR(Business::GetTax(player, dict, reputations), 0.9F, 1e-6F);
    player.Reputations.at(ReputationType::General)->Set(1000);
    // Full general reputation takes off 0.2, as much as the default tax, and leaves the share due
    // to the business reputation.
    EXPECT_NEAR(Business::GetTax(player, dict, reputations), 0.7F, 1e-6F);
}

TEST(Business, TheMainButtonDealsWithADebtFirstThenTheTopThenReputationThenMoney)
{
    const auto dict = Buisnesses();
    const auto& buisness = dict.Buisnesses.at(ReputationType::Homeless).at(BuisnessType::CollectingBottles);
    struct Case
    {
        const char* What;
        int Level; // 0: not owned
        int Debt;
        int Reputation;
        int Money;
        MainAction Expected;
    };
    // Taken from the business itself, so the cases sit exactly on the limit and one below it
    // whatever the formula gives. They are asked for with the current level, 3, not with the level
    // to be reached.
    const int price3 = buisness.GetMoneyRequired(3);
    const int reputation3 = buisness.GetReputationRequired(3);
    // Several cases meet more than one condition, which fixes the order. The business at the top
    // with a debt still gets PayDebt, even with no money to pay it. The unowned cases use the
    // lower ends of the ranges, 20 reputation and 1000 money, and meeting a limit exactly is
    // enough.
    const std::vector<Case> cases {
        {"not owned, within reach", 0, 0, 20, 1000, MainAction::Open},
        {"not owned, a coin short", 0, 0, 20, 999, MainAction::NotEnoughMoney},
        {"not owned, too little reputation", 0, 0, 19, 100000, MainAction::NotEnoughReputation},
        {"level 3 at its price and reputation", 3, 0, reputation3, price3, MainAction::Upgrade},
        {"level 3 short of reputation", 3, 0, reputation3 - 1, price3, MainAction::NotEnoughReputation},
        {"level 3 short of money", 3, 0, reputation3, price3 - 1, MainAction::NotEnoughMoney},
        {"at the top", 10, 0, 1000, 1000000, MainAction::MaxLevel},
        {"in debt at the top", 10, 50, 1000, 0, MainAction::PayDebt},
        {"in debt and out of favour", 2, 50, 0, 0, MainAction::PayDebt},
    };
    for (const auto& c : cases) {
        Gameplay::Player player;
        player.Money.Set(c.Money);
        player.Reputations.at(ReputationType::Homeless)->Set(c.Reputation);
        // A business that is not owned has no record at all, rather than one at level 0.
        if (c.Level > 0)
            Own(player, BuisnessType::CollectingBottles, c.Level, c.Debt);
        EXPECT_EQ(OpenBusiness::GetMainAction(
                      player, buisness, ReputationType::Homeless, BuisnessType::CollectingBottles),
            c.Expected)
            << c.What;
    }
    // The fraction's own reputation counts, not another's.
    Gameplay::Player player;
    // Money is exactly enough to open, so only the reputation can stand in the way. The 500 are
    // with the other group, and the one asked about was given none.
    player.Money.Set(1000);
    player.Reputations.at(ReputationType::Gopniks)->Set(500);
    EXPECT_EQ(OpenBusiness::GetMainAction(
                  player, buisness, ReputationType::Homeless, BuisnessType::CollectingBottles),
        MainAction::NotEnoughReputation);
}

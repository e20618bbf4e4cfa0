/*
 * Derives a business's figures for a given level from its configured ranges. Income grows and
 * expenses shrink linearly with the level, and revenue combines the two after tax. The money and
 * reputation requirements follow a sine ease that reaches its upper end at level 10.
 */
#include "game/model/config/BuisnessSO.h"

#include "engine/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamzo::GameData {
namespace {

int Round(double value)
{
    return static_cast<int>(Engine::RoundToEven(value));
}

// An ease from the pair's x at 0 to its y at 1 along half a sine wave; it goes on waving past 1.
double Sinusoid(double progress, Engine::Vector2Int range)
{
    // Progress 0, 0.5 and 1 give 0, 0.5 and 1; a range of 100 to 300 at level 5 therefore gives
    // 200, and at level 20 it is back at 100.
    const double wave = (std::sin(progress * std::numbers::pi - std::numbers::pi / 2.0) + 1.0) / 2.0;
    return range.x + (range.y - range.x) * wave;
}

} // namespace

Engine::Vector2Int BuisnessSO::GetIncomeRange(int level) const
{
    const double multiplier = 1.0 + static_cast<double>(IncomePerLevelMultiplier) * level;
    return {Round(multiplier * IncomeRange.x), Round(multiplier * IncomeRange.y)};
}

Engine::Vector2Int BuisnessSO::GetExpensesRange(int level) const
{
    const double share = static_cast<double>(ExpensesPerLevelDemultiplier) * level;
    // A bound of 50 with a share of 0.2 becomes 40; from a share of 1 upward it stays at 0.
    const auto lower = [share](int bound) { return std::max(0, Round(bound - bound * share)); };
    return {lower(ExpensesRange.x), lower(ExpensesRange.y)};
}

Engine::Vector2Int BuisnessSO::GetRevenueRange(float tax, int level) const
{
    const Engine::Vector2Int income = GetIncomeRange(level);
    const Engine::Vector2Int expenses = GetExpensesRange(level);
    // Tax applies to income only: 200 at a tax of 0.25 with expenses of 50 leaves 100.
    const double kept = 1.0 - static_cast<double>(tax);
    const int a = Round(kept * income.x - expenses.x);
    const int b = Round(kept * income.y - expenses.y);
    // Expenses can differ more than income does: untaxed income 100 to 110 against expenses 10 to
    // 60 gives 90 and 50, so the ends are sorted.
    return {std::min(a, b), std::max(a, b)};
}

int BuisnessSO::GetMoneyRequired(int level) const
{
    return Round(Sinusoid(level / 10.0, MoneyRequired));
}

int BuisnessSO::GetReputationRequired(int level) const
{
    return Round(Sinusoid(level / 10.0, ReputationRequired));
}

} // namespace tamzo::GameData

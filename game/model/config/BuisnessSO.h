#pragma once

#include "game/model/config/Color.h"
#include "game/model/config/IntPair.h"
#include "game/model/config/LocalizedText.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A business: its income and expenses by level, and what opening and upgrading it asks.
class BuisnessSO
{
    Q_GADGET

public:
    enum class BuisnessType
    {
        CollectingBottles = 0,
        Begging,
        Homelessing,
        PoemsInTransition,
        ScamCourses,
        PinchingSuckers,
        BeerResale,
        PartiesOrganization,
    };
    Q_ENUM(BuisnessType)

    LocalizedText Name;
    GameData::Color Color;
    IntPair IncomeRange;
    IntPair ExpensesRange;
    IntPair MoneyRequired;
    IntPair ReputationRequired;
    /// 0 to 1.
    float IncomePerLevelMultiplier = 0.0F;
    /// 0 to 1.
    float ExpensesPerLevelDemultiplier = 0.0F;

    [[nodiscard]] IntPair GetIncomeRange(int level) const;
    [[nodiscard]] IntPair GetExpensesRange(int level) const;
    /// Income after tax less expenses, lower bound first.
    [[nodiscard]] IntPair GetRevenueRange(float tax, int level) const;
    [[nodiscard]] int GetMoneyRequired(int level) const;
    [[nodiscard]] int GetReputationRequired(int level) const;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Color", Color);
        v("IncomeRange", IncomeRange);
        v("ExpensesRange", ExpensesRange);
        v("MoneyRequired", MoneyRequired);
        v("ReputationRequired", ReputationRequired);
        v("IncomePerLevelMultiplier", IncomePerLevelMultiplier);
        v("ExpensesPerLevelDemultiplier", ExpensesPerLevelDemultiplier);
    }
};

} // namespace tamzo::GameData

/*
 * Holds the figures of one business as plain data. A visitor given to Fields reaches the members
 * by name, and the getters answer for a given level. Until something fills them, both level
 * factors are zero.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"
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
    // Registers the names with Qt's meta-object system, so that a value can be found by its text
    // at run time.
    Q_ENUM(BuisnessType)

    LocalizedText Name;
    Engine::Color Color;
    Engine::Vector2Int IncomeRange;
    Engine::Vector2Int ExpensesRange;
    Engine::Vector2Int MoneyRequired;
    Engine::Vector2Int ReputationRequired;
    /// 0 to 1.
    float IncomePerLevelMultiplier = 0.0F;
    /// 0 to 1.
    float ExpensesPerLevelDemultiplier = 0.0F;

    [[nodiscard]] Engine::Vector2Int GetIncomeRange(int level) const;
    [[nodiscard]] Engine::Vector2Int GetExpensesRange(int level) const;
    /// Income after tax less expenses, lower bound first.
    [[nodiscard]] Engine::Vector2Int GetRevenueRange(float tax, int level) const;
    [[nodiscard]] int GetMoneyRequired(int level) const;
    [[nodiscard]] int GetReputationRequired(int level) const;

    template <typename V> void Fields(V& v)
    {
        // Each string is the member's name in the JSON, so renaming one here means renaming it in
        // the content; a member absent there keeps its default.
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

/*
 * Checks how an attribute keeps its value and its per-minute rates, and how a set of five
 * attributes turns elapsed time into changes. A value stays between -100 and 100, while rates are
 * held per source and summed when they are needed. The set multiplies those sums by the minutes
 * spent, and the resulting changes follow the same rule for negative values as a direct one.
 * Loading clamps as well, and fills in attributes that the stored data lacks.
 */
#include "game/model/character/Attributable.h"

#include <gtest/gtest.h>

#include <vector>

namespace tamzo::Gameplay {
namespace {

using Source = Attribute::PerMinuteSource;
using Type = Attributable::AttributeType;

TEST(Attribute, StartsFullWithNoRatesAndNoReduction)
{
    Attribute attribute;
    EXPECT_EQ(attribute.Value().Value(), 100.0F);
    EXPECT_EQ(attribute.PerMinute().Count(), 0u);
    EXPECT_EQ(attribute.PerMinuteSummary(), 0.0F);
    EXPECT_EQ(attribute.ReductionModificator(), 1.0F);
}

TEST(Attribute, GainsLiftNegativeValuesFirstAndLossesAreReducedAndEverythingIsClamped)
{
    struct Case
    {
        float start;
        float share;
        float change;
        float expected;
    };
    // A gain on a negative value counts from zero, so -50 plus 10 gives 10 and not -40. The share
    // softens losses alone: at 0.3 a loss of 10 from 50 costs 7 and leaves 43, while a gain of 10
    // still gives 60.
    const std::vector<Case> cases {
        {90, 0, 30, 100},
        {0, 0, -250, -100},
        {-50, 0, 10, 10},
        {-40, 0, 10, 10},
        {50, 0.3F, -10, 43},
        {50, 0.3F, 10, 60},
        {-100, 0, -5, -100},
    };
    for (const auto& c : cases) {
        Attribute attribute;
        attribute.Set(c.start);
        attribute.SetReductionModificator(c.share);
        attribute.Add(c.change);
        EXPECT_FLOAT_EQ(attribute.Value().Value(), c.expected) << c.start << " + " << c.change;
    }
    Attribute reduced;
    reduced.SetReductionModificator(0.3F);
    // The setter takes the share to cut from a loss, but the getter returns the factor that is
    // left, 1 - 0.3 = 0.7. Feeding one into the other would change the reduction.
    EXPECT_FLOAT_EQ(reduced.ReductionModificator(), 0.7F);
}

TEST(Attribute, AddingNothingNotifiesNobody)
{
    Attribute attribute;
    attribute.Set(20);
    Engine::Lifetime owner;
    int heard = 0;
    // Skip(1) drops the first delivery, so the counter sees later changes alone.
    attribute.Value().Skip(1).Subscribe(owner, [&] { ++heard; });
    attribute.Add(0);
    attribute.Set(20);
    EXPECT_EQ(heard, 0);
    attribute.Add(-1);
    EXPECT_EQ(heard, 1);
}

TEST(Attribute, SettingZeroRemovesARateWhileAddingZeroKeepsIt)
{
    Attribute attribute;
    attribute.SetPerMinute(Source::Weather, -0.5F);
    attribute.SetPerMinute(Source::Weather, 0);
    EXPECT_FALSE(attribute.PerMinute().ContainsKey(Source::Weather));
    attribute.SetPerMinute(Source::Inventory, 0);
    EXPECT_EQ(attribute.PerMinute().Count(), 0u);

    // Adding goes by a different rule from setting: even a zero creates the entry, and a rate that
    // is cancelled out stays listed.
    attribute.AddPerMinute(Source::Effects, 0);
    EXPECT_TRUE(attribute.PerMinute().ContainsKey(Source::Effects));
    attribute.AddPerMinute(Source::Effects, 0.2F);
    attribute.AddPerMinute(Source::Effects, -0.2F);
    ASSERT_TRUE(attribute.PerMinute().ContainsKey(Source::Effects));
    // Adding 0.2 and taking it away again may leave a tiny float remainder, hence the tolerance.
    EXPECT_NEAR(attribute.PerMinute().At(Source::Effects), 0.0F, 1e-6F);

    attribute.AddPerMinute(Source::DifficultyInitial, -0.25F);
    EXPECT_NEAR(attribute.PerMinuteSummary(), -0.25F, 1e-6F);
    attribute.ClearPerMinute();
    EXPECT_EQ(attribute.PerMinute().Count(), 0u);
}

TEST(Attribute, LoadsItsStoredValueClamped)
{
    EXPECT_EQ(Attribute::FromDTO({130})->Value().Value(), 100.0F);
    EXPECT_EQ(Attribute::FromDTO({-42.5F})->Value().Value(), -42.5F);
}

TEST(Attributable, HoldsFiveFullAttributesInTheirOrder)
{
    Attributable attributable;
    std::vector<Type> order;
    for (const auto& [type, attribute] : attributable.Attributes) {
        order.push_back(type);
        EXPECT_EQ(attribute->Value().Value(), 100.0F);
    }
    EXPECT_EQ(order,
        (std::vector<Type> {
            Type::Health, Type::Satiety, Type::Cheerfulness, Type::Happiness, Type::Temperature}));
    EXPECT_EQ(Attribute::PER_MINUTE_NEGATIVE_SOURCE.at(Type::Temperature), Source::NegativeFromTemperature);
}

TEST(Attributable, TurnsTimeIntoChangesFromTheRateSums)
{
    Attributable attributable;
    attributable.SetAttributesPerMinuteDictionary(Source::DifficultyInitial, {{Type::Satiety, -0.03F}});
    attributable.AddAttributesPerMinuteDictionary(
        Source::Effects, {{Type::Satiety, -0.02F}, {Type::Health, 0.1F}});
    const auto changes = attributable.GetAttributesByTimeSpend(60);
    ASSERT_EQ(changes.size(), 5u);
    // The rates of both sources add up: (-0.03 - 0.02) x 60 = -3. An attribute without a rate
    // still gets an entry, with a change of zero.
    EXPECT_NEAR(changes.at(Type::Satiety), -3.0F, 1e-5F);
    EXPECT_NEAR(changes.at(Type::Health), 6.0F, 1e-5F);
    EXPECT_EQ(changes.at(Type::Temperature), 0.0F);

    // From -20 the gain of 6 counts from zero, so health ends at 6 and not at -14.
    attributable.Attributes.at(Type::Health)->Set(-20);
    attributable.AddAttributesByTimeSpend(60);
    EXPECT_NEAR(attributable.Attributes.at(Type::Satiety)->Value().Value(), 97.0F, 1e-4F);
    EXPECT_NEAR(attributable.Attributes.at(Type::Health)->Value().Value(), 6.0F, 1e-4F);
}

TEST(Attributable, LoadingCompletesMissingAttributesAndKeepsOthersAsStored)
{
    Attributable::AttributableDataTransferObject dto;
    dto.Attributes.emplace(Type::Temperature, Attribute::DataTransferObject {-150});
    dto.Attributes.emplace(Type::Satiety, Attribute::DataTransferObject {12});
    // Type 9 is none of the five known attributes, yet it must survive loading with its value. The
    // three known ones left out here come back at 100, and -150 is clamped to -100.
    dto.Attributes.emplace(static_cast<Type>(9), Attribute::DataTransferObject {3});
    const auto loaded = Attributable::FromDTO(dto);
    std::vector<std::pair<int, float>> values;
    for (const auto& [type, attribute] : loaded->Attributes)
        values.emplace_back(static_cast<int>(type), attribute->Value().Value());
    EXPECT_EQ(values,
        (std::vector<std::pair<int, float>> {{0, 100}, {1, 12}, {2, 100}, {3, 100}, {4, -100}, {9, 3}}));
}

} // namespace
} // namespace tamzo::Gameplay

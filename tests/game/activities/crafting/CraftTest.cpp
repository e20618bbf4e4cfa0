/*
 * Plays the craft panel in a small scene with a list, a skill check dial and a result card, using
 * the player state from TradeFixture. SetUp builds the scene, initializes the panel and then opens
 * it, since the list has no rows before that. Make takes a craft from the question through the
 * dial to its outcome, after which the tests read the bag, the experience, the cards and the
 * messages. Other tests check the arc's size, the known recipes, and the question's text and
 * colours.
 */
#include "game/activities/crafting/Craft.h"
#include "framework/addons/Extensions.h"
#include "game/activities/crafting/ItemResult.h"
#include "game/activities/crafting/UIRecipe.h"
#include "game/model/config/RarityDictSO.h"
#include "game/simulation/character/SkillCheck.h"
#include "game/ui/widgets/Labels.h"
#include "tests/game/activities/TradeFixture.h"

#include <gtest/gtest.h>

using namespace tamzo;
using Gameplay::Craft;
using Recipe = GameData::RecipeSO::RecipeType;
using ItemType = GameData::ItemSO::ItemType;
using Skill = GameData::SkillSO::Skill;

namespace {
class CraftTest : public Test::TradeFixture
{
protected:
    void SetUp() override
    {
        TradeFixture::SetUp();
        // The panel refers to dial and cards before they are declared, which QML allows. A fatal
        // failure here or at the null check on craft makes gtest skip the test body, so the tests
        // use craft unchecked.
        ASSERT_TRUE(MakeStreet(R"(
    ScrollPanel { id: list; anchors.fill: parent }
    CraftPanel { anchors.fill: parent; list: list; skillCheck: dial.skillCheck; itemResult: cards.itemResult
                 characterComment: null }
    ItemResultCard { id: cards; anchors.fill: parent }
    SkillCheckDial { id: dial; anchors.fill: parent }
)"));
        craft = Find<Craft>("craft.panel");
        dial = Find<Gameplay::SkillCheck>("skillCheck.dial");
        result = Find<Gameplay::ItemResult>("result.panel");
        ASSERT_NE(craft, nullptr);
        craft->Initialize();
        // The rows wait for the list to open.
        EXPECT_TRUE(craft->Rows().empty());
        craft->Open();
    }
    [[nodiscard]] std::vector<Recipe> Rows() const
    {
        std::vector<Recipe> rows;
        for (const auto& [type, row] : craft->Rows())
            rows.push_back(type);
        return rows;
    }
    [[nodiscard]] const GameData::RecipeSO& RecipeOf(Recipe type) const
    {
        return content->Get<GameData::RecipesDictSO>().Recipes.at(type);
    }
    /// Confirms the craft and plays the dial: a stop inside the arc, or letting it run out.
    void Make(Recipe type, bool hit)
    {
        craft->OpenConfirmAction(type);
        Run(0.3);
        Answer(true);
        // The bound of 240 frames ends the loop should the dial never finish. A hit presses on a
        // frame where the mark lies inside the arc; a miss just waits. After a refused craft the
        // dial is not busy, so the loop ends at once.
        for (int frame = 0; frame < 240 && dial->IsBusy(); ++frame) {
            if (hit && dial->IsRunning()
                && Gameplay::SkillCheck::IsInside(
                    dial->CheckmarkAmount(), dial->ZoneStart(), dial->ZoneSize()))
                dial->SkillcheckPressed();
            Frames(1);
        }
        Run(1.0);
    }
    [[nodiscard]] int Carried(ItemType type) const
    {
        // Sums the counts over the stacks of this type: a stack of five gives 5, and a type that
        // is not carried gives 0.
        int count = 0;
        for (const auto& item : slot->Player->Inventory->Storage)
            count += item->Type == type ? item->Count.Value() : 0;
        return count;
    }

    Craft* craft = nullptr;
    Gameplay::SkillCheck* dial = nullptr;
    Gameplay::ItemResult* result = nullptr;
};
} // namespace

TEST_F(CraftTest, TheArcWidensWithIqAndNarrowsWithTheRecipesDifficulty)
{
    GameData::RecipeSO recipe;
    struct Case
    {
        int iq;
        float difficulty, radius;
    };
    // The three cases agree with 1 - difficulty + 0.02 per IQ point: 0.5 + 0.1 = 0.6, then 0 + 0 =
    // 0, then 0.1 + 0.2 = 0.3.
    for (const Case c : {Case {5, 0.5F, 0.6F}, Case {0, 1.0F, 0.0F}, Case {10, 0.9F, 0.3F}}) {
        slot->Player->Leveling->Skills.Set(Skill::IQ, c.iq);
        recipe.Difficulty = c.difficulty;
        EXPECT_NEAR(craft->Radius(recipe), c.radius, 1e-5F)
            << "IQ " << c.iq << ", difficulty " << c.difficulty;
    }
}

TEST_F(CraftTest, TheListHoldsTheKnownRecipesInTheirOrderAndFollowsWhatIsLearnt)
{
    EXPECT_EQ(Rows(), (std::vector {Recipe::Bichroll, Recipe::ShavertoolL2, Recipe::SleepingSetL1}));
    slot->Player->Recipes.Add(Recipe::ThreeRings);
    // Bichroll is listed already, so adding it again makes no second row and the size is 3 + 1 =
    // 4. Removing it once below still leaves its row, and the list ends as it began.
    slot->Player->Recipes.Add(Recipe::Bichroll);
    EXPECT_EQ(Rows().size(), 4U);
    EXPECT_TRUE(craft->Rows().contains(Recipe::ThreeRings));
    slot->Player->Recipes.Remove(Recipe::ThreeRings);
    slot->Player->Recipes.Remove(Recipe::Bichroll);
    EXPECT_EQ(Rows(), (std::vector {Recipe::Bichroll, Recipe::ShavertoolL2, Recipe::SleepingSetL1}));
}

TEST_F(CraftTest, AHitSpendsTheMaterialsAndAddsTheProductAMissSpendsThemAll)
{
    for (const bool hit : {true, false}) {
        slot->Player->Inventory->Storage.Clear();
        (void)Carry(ItemType::Lavash);
        (void)Carry(ItemType::Products);
        (void)Carry(ItemType::Bottle, 1.0F, 5);
        ASSERT_TRUE(craft->Rows().at(Recipe::Bichroll)->CanCraft());
        // Experience carries over from the hit to the miss, so the gain is measured from here
        // rather than from zero.
        const int experience = slot->Player->Leveling->Experiance().Value();
        Make(Recipe::Bichroll, hit);
        EXPECT_EQ(Carried(ItemType::Lavash), 0);
        EXPECT_EQ(Carried(ItemType::Products), 0);
        EXPECT_EQ(Carried(ItemType::Bottle), 5);
        EXPECT_EQ(Carried(ItemType::Bichroll), hit ? 1 : 0);
        EXPECT_EQ(result->ResultName(), hit ? "NewItem" : "Failure");
        EXPECT_EQ(slot->Player->Leveling->Experiance().Value() - experience, hit ? 25 : 5);
        EXPECT_FALSE(craft->Rows().at(Recipe::Bichroll)->CanCraft());
        // The card on show names the outcome. Two more follow for the two spent materials, and the
        // call after them closes the panel, which needs a moment to disappear.
        for (int card = 0; card < 2; ++card) {
            result->NextItemOrClose();
            EXPECT_EQ(result->ResultName(), "ItemLost");
        }
        result->NextItemOrClose();
        Run(0.4);
        EXPECT_FALSE(Shows("result"));
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(CraftTest, WhatCannotBeMadeOrWouldNotFitIsRefusedBeforeAnythingIsSpent)
{
    // The shaver is there but worn below what the recipe takes: the bag holds it, so it shows green.
    (void)Carry(ItemType::ShavertoolL1, 0.05F);
    (void)Carry(ItemType::ShaverModule2);
    const auto& shaver = RecipeOf(Recipe::ShavertoolL2);
    EXPECT_FALSE(craft->Rows().at(Recipe::ShavertoolL2)->CanCraft());
    // Both materials are green although the row refuses the craft: the colour tells whether the
    // bag holds the item, while CanCraft also minds how worn it is.
    EXPECT_EQ(craft->MaterialsArgument(shaver).count("<#3F7D55>"), 2);
    Make(Recipe::ShavertoolL2, true);
    EXPECT_EQ(Message(), String("Trade", "notEnoughMaterials"));
    EXPECT_EQ(Carried(ItemType::ShavertoolL1), 1);
    EXPECT_FALSE(dial->IsBusy());

    // Stacks bigger than the recipe takes leave a full bag full.
    slot->Player->Inventory->Storage.Clear();
    (void)Carry(ItemType::Lavash, 1.0F, 2);
    (void)Carry(ItemType::Products, 1.0F, 2);
    // These six fill the bag. Neither material stack is used up by the recipe, so no place would
    // come free for the product.
    for (int i = 0; i < 6; ++i)
        (void)Carry(ItemType::Bottle);
    ASSERT_TRUE(craft->Rows().at(Recipe::Bichroll)->CanCraft());
    Make(Recipe::Bichroll, true);
    EXPECT_TRUE(Alternatives("Trade", "noFreeSpace").contains(Message())) << Message().toStdString();
    EXPECT_EQ(Carried(ItemType::Lavash), 2);
    EXPECT_EQ(Carried(ItemType::Bichroll), 0);
}

TEST_F(CraftTest, TheQuestionNamesTheProductAndColoursEachMaterialByWhetherTheBagHoldsIt)
{
    (void)Carry(ItemType::Lavash);
    const auto& bichroll = RecipeOf(Recipe::Bichroll);
    const QString materials = craft->MaterialsArgument(bichroll);
    // Lavash is carried and comes first, in green; Products is missing and follows in red. The
    // separator stands between entries, not after the last.
    EXPECT_TRUE(materials.startsWith("\n<b>- <#3F7D55>")) << materials.toStdString();
    EXPECT_TRUE(materials.contains("</b></color>;\n<b>- <#C2453A>")) << materials.toStdString();
    EXPECT_FALSE(materials.endsWith(";\n"));
    EXPECT_TRUE(craft->ItemArgument(bichroll).startsWith("<b><#"))
        << craft->ItemArgument(bichroll).toStdString();
    EXPECT_TRUE(craft->ItemArgument(bichroll).endsWith("</color></b>"));
}

TEST_F(CraftTest, TheQuestionsHeaderLetsTheProductsRarityColourAndTheTitleRead)
{
    // Every rarity of the game: its name on the header at 4.5:1 at least, and the title's ink or white
    // (whichever the panel picks for that header) as well.
    for (const auto& [rarity, info] : content->Get<GameData::RarityDictSO>().Raritys) {
        const QColor colour = Addons::Extensions::ToQColor(info.Color);
        const QColor header = Craft::HeaderColor(colour);
        EXPECT_GE(Craft::Contrast(colour, header), 4.5) << colour.name().toStdString();
        // Repeats the panel's own choice of title ink, dark above a header luminance of 0.4 and
        // white otherwise. If the panel's threshold changes, this one must follow, or the test
        // measures a colour nobody sees.
        const QColor title = Craft::Luminance(header) > 0.4 ? QColor("#2B2A33") : QColor(Qt::white);
        EXPECT_GE(Craft::Contrast(title, header), 4.5) << header.name().toStdString();
    }

    // The question wears the header of the product it asks about.
    const auto& bichroll = RecipeOf(Recipe::Bichroll);
    craft->OpenConfirmAction(Recipe::Bichroll);
    Run(0.3);
    const QString item = craft->ItemArgument(bichroll);
    // The text opens with a bold tag and the first two characters of a colour tag, five in all, so
    // the six from index 5 are the colour's hex digits.
    const QColor product(QStringLiteral("#") + item.mid(5, 6));
    EXPECT_EQ(Find<QQuickItem>("dialog.panel")->property("color").value<QColor>().name().toStdString(),
        Craft::HeaderColor(product).name().toStdString());
    Answer(false);
}

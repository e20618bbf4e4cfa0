/*
 * Describes a step that names one recipe and what to do with it, set together by Build or one by
 * one from QML. Trigger reads both when it runs, so changes made before then count. The recipe
 * passes to QML as a plain int, while the operation is a registered enum.
 */
#pragma once

#include "game/model/config/RecipeSO.h"
#include "game/simulation/actions/Constructable.h"

namespace tamzo::Gameplay {

/// Teaches the character a recipe or makes it forget one.
class RecipeOperationsConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int recipeType READ RecipeTypeNumber WRITE SetRecipeTypeNumber)
    Q_PROPERTY(tamzo::Gameplay::RecipeOperationsConstructable::Operation operation MEMBER _operation)

public:
    enum class Operation
    {
        Add = 0,
        Remove = 1,
    };
    Q_ENUM(Operation)
    using RecipeType = GameData::RecipeSO::RecipeType;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, RecipeType recipeType, Operation operation);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] int RecipeTypeNumber() const { return static_cast<int>(_recipeType); }
    void SetRecipeTypeNumber(int type) { _recipeType = static_cast<RecipeType>(type); }

private:
    // With neither property set, Trigger adds this recipe.
    RecipeType _recipeType = RecipeType::Bichroll;
    Operation _operation = Operation::Add;
};

} // namespace tamzo::Gameplay

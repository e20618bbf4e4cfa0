/*
 * Adds or removes one recipe in the player's collection and lets the sequence go on.
 */
#include "game/simulation/actions/steps/RecipeOperationsConstructable.h"

#include "game/model/character/Player.h"

namespace tamzo::Gameplay {

void RecipeOperationsConstructable::Build(
    GameTriggersConstructor* constructor, RecipeType recipeType, Operation operation)
{
    SetConstructor(constructor);
    _recipeType = recipeType;
    _operation = operation;
}

Engine::Task<bool> RecipeOperationsConstructable::Trigger()
{
    auto& recipes = GetPlayer().Recipes;
    switch (_operation) {
    case Operation::Add:
        // A recipe that is already known is not added again, and the step still succeeds.
        if (!recipes.Contains(_recipeType))
            recipes.Add(_recipeType);
        co_return true;
    case Operation::Remove:
        recipes.Remove(_recipeType);
        co_return true;
    }
    // Reached only when the operation holds a number outside the enum; the step then fails without
    // a change.
    co_return false;
}

} // namespace tamzo::Gameplay

/*
 * Fills one reward row; at 0 or below the row is hidden and its old text stays.
 */
#include "game/activities/quests/QuestReward.h"

#include "game/ui/widgets/Labels.h"

namespace tamzo::Gameplay {

void QuestReward::SetInfo(int value)
{
    if (Gameobject)
        Gameobject->setVisible(value > 0);
    if (value > 0)
        UI::SetText(Text, "+" + std::to_string(value) + " " + UI::Localized(Line));
}

} // namespace tamzo::Gameplay

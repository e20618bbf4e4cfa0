/*
 * Shows a skill's points against `MAX_SKILLPOINTS` and forwards each button press, with the row's
 * `Type`, to its public callback.
 */
#include "game/ui/rows/UISkill.h"

#include "game/model/character/LevelData.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

void UISkill::UpdateText(int points)
{
    SetText(_txtPoints, QStringLiteral("%1 / %2").arg(points).arg(Gameplay::LevelData::MAX_SKILLPOINTS));
}

void UISkill::OnInfo()
{
    OnInfoClick(Type);
}

void UISkill::OnAddPoint()
{
    OnAddPointClick(Type);
}

} // namespace tamzo::UI

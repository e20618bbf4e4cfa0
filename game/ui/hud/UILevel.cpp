/*
 * Keeps the level label and the experience ring in step with the saved leveling data. Experience
 * changes redraw only the ring; a level change also updates the label and announces the level-up.
 */
#include "game/ui/hud/UILevel.h"

#include "game/ui/widgets/Labels.h"

#include <algorithm>

namespace tamzo::UI {

UILevel::UILevel(QObject* parent)
    : Behaviour(parent)
{ }

QString UILevel::MaxLevel()
{
    return QString::number(Gameplay::LevelData::MAX_LEVEL);
}

void UILevel::Initialize()
{
    if (!IsStarted())
        return; // its scope could not give it a slot, and said so
    const auto& level = *_save->Player->Leveling;
    SetText(_levelTmp, QString::number(level.Level().Value()));
    level.Experiance().Subscribe(this, &UILevel::UpdateRing);
    // The current level is already on the label, so the first value is skipped and raises no
    // level-up.
    level.Level().Skip(1).Subscribe(this, &UILevel::OnLevel);
}

void UILevel::UpdateRing()
{
    const auto& level = *_save->Player->Leveling;
    const auto needed = static_cast<float>(level.GetExperianceToNextLevel());
    // 30 of 120 fills 0.25. When nothing more is needed the ring is full, which also avoids
    // dividing by zero.
    const float fill = needed > 0.0F ? static_cast<float>(level.Experiance().Value()) / needed : 1.0F;
    if (_lineDrawer)
        _lineDrawer->SetFill(
            std::clamp(fill, 0.01F, 1.0F), UILineDrawer::FillType::EndFill, ToColors(_fillColorArray), 1.0F);
}

void UILevel::OnLevel(int level)
{
    emit levelUpEvent();
    SetText(_levelTmp, QString::number(level));
    UpdateRing();
    if (level >= Gameplay::LevelData::MAX_SKILLPOINTS_LEVEL && _maxLevelInfo)
        QMetaObject::invokeMethod(_maxLevelInfo, "Trigger");
}

} // namespace tamzo::UI

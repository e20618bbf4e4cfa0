/*
 * Fills a list row and keeps its name in the current language. FillInfo may run many times on one
 * row, since rows come from a pool, so it replaces its click handler and avoids doubling its
 * locale connection.
 */
#include "app/achievements/UIAchievement.h"

#include "app/bootstrap/NamedAssets.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

void UIAchievement::Start()
{
    DifficultyColor = App::NamedAssets::Colors(*_content, DifficultyColorName, this);
}

void UIAchievement::FillInfo(
    const GameData::AchievementSO& achievement, int progress, std::function<void()> onClick)
{
    // Kept by address for Localize, so the achievement must outlive its use by this row.
    _achievement = &achievement;
    SetSprite(Image, ArtUrl(achievement.Image));
    // Progress 3 of 10 fills 0.3; a maximum of 0 gives an empty bar instead of a division by zero.
    if (Fill)
        Fill->SetFillAmount(achievement.MaxProgress > 0
                ? static_cast<qreal>(progress) / static_cast<qreal>(achievement.MaxProgress)
                : 0.0);
    if (EventTrigger) {
        // Without this, a reused row would also run the callback of the achievement it showed
        // before.
        QObject::disconnect(_click);
        _click = connect(EventTrigger, &ButtonEventTrigger::pointerClickEvent, this, std::move(onClick));
    }
    for (auto* label : Progress)
        SetText(label, QStringLiteral("%1 / %2").arg(progress).arg(achievement.MaxProgress));
    if (_onLocaleChangeDo) {
        _onLocaleChangeDo->Initialize();
        connect(_onLocaleChangeDo, &Localization::OnLocaleChangeDoEvent::localizeEvent, this,
            &UIAchievement::Localize, Qt::UniqueConnection);
    }
    Localize();
    const int difficulty = static_cast<int>(achievement.Difficulty);
    if (Name && difficulty >= 0 && difficulty < DifficultyColor.size())
        Name->setProperty("color", DifficultyColor[difficulty]);
}

void UIAchievement::Localize()
{
    if (_achievement != nullptr)
        SetText(Name, Localized(QString::fromStdString(_achievement->Name.ToText())));
}

} // namespace tamzo::UI

/*
 * Fills one card from an achievement and the player's settings record. Start resolves the
 * difficulty colours once, and Open rewrites the whole card on each call, so nothing from the
 * achievement shown before has to be cleared.
 */
#include "app/achievements/AchievementInfo.h"

#include "app/bootstrap/NamedAssets.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/save/UserData.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::Gameplay {

void AchievementInfo::Start()
{
    _colorArray = App::NamedAssets::Colors(*_content, _colorArrayName, this);
}

void AchievementInfo::Open(const GameData::AchievementSO& achievement, GameData::AchievementSO::Achviment key)
{
    if (_animator)
        _animator->Open();
    UI::SetSprite(_image, UI::ArtUrl(achievement.Image));
    UI::SetText(_name, UI::Localized(QString::fromStdString(achievement.Name.ToText())));
    UI::SetText(_description,
        "<color=#313131>" + UI::Localized(QString::fromStdString(achievement.Description.ToText())));
    if (_color) {
        const QColor color = Addons::Extensions::ToQColor(achievement.Color);
        // The transparent end is a copy with only its alpha changed, so the gradient fades within
        // one hue.
        QColor clear = color;
        clear.setAlphaF(0.0F);
        _color->UpdateColors(clear, color);
    }
    const int difficulty = static_cast<int>(achievement.Difficulty);
    // The difficulty is used as an index, and the list is empty until Start has run; a value
    // outside it leaves the label's colour as it was.
    if (_difficultyColor && difficulty >= 0 && difficulty < _colorArray.size())
        _difficultyColor->setProperty("color", _colorArray[difficulty]);
    const auto names = Localization::LocalizationManager::GetStringsBySpliting(
        _achievementDifficultysLocalized.toStdString());
    if (difficulty >= 0 && difficulty < static_cast<int>(names.size()))
        UI::SetText(_difficultyTmp, names[static_cast<std::size_t>(difficulty)]);
    // Fetched on each call, because a sign-in can replace the record.
    const auto record = std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings());
    // The presence of the key is what counts: an entry holding 0 still shows as done.
    const bool done = record != nullptr && record->Achievements->find(key) != record->Achievements->end();
    if (done)
        UI::SetText(_status, UI::Localized(_achievementStatusCompleteLocalized));
    else
        UI::SetText(_status,
            UI::Localized(_achievementRewardLocalized) + " " + std::to_string(achievement.Reward) + " "
                + UI::Localized(_currencyLocalized));
}

void AchievementInfo::Close()
{
    if (_animator)
        _animator->Close();
}

} // namespace tamzo::Gameplay

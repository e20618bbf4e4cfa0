/*
 * Fills one card from a study's tip list, hiding it when the index is negative or past the end.
 */
#include "game/ui/rows/UIStudyTip.h"

#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

void UIStudyTip::SetInfo(const GameData::StudySO& study, int tip)
{
    QQuickItem* card = HostItem();
    if (tip < 0 || tip >= static_cast<int>(study.Tips.size())) {
        if (card != nullptr)
            card->setVisible(false);
        return;
    }
    const auto parts = Localization::LocalizationManager::GetStringsBySpliting(
        study.Tips[static_cast<std::size_t>(tip)].ToText());
    // The first part is the title and the second the advice; a missing part is written as empty
    // text, so a reused card keeps nothing of its previous tip.
    SetText(NameTmp, parts.empty() ? std::string() : parts[0]);
    SetText(DescriptionTmp, parts.size() > 1 ? parts[1] : std::string());
    if (_header)
        _header->setProperty(
            "color", Addons::Extensions::ToQColor(Addons::Extensions::MakeBrighter(study.Color, 1.25F)));
    if (card != nullptr)
        card->setVisible(true);
}

} // namespace tamzo::UI

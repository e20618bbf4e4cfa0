/*
 * Fills an effect's row: `SetInfo` writes the parts that stay fixed for the effect and ends in
 * `UpdateDuration`, which can be called alone to refresh the remaining time.
 */
#include "game/ui/rows/UIPlayerEffect.h"

#include "framework/addons/Extensions.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

using Addons::Extensions;

UIPlayerEffect::UIPlayerEffect(QObject* parent)
    : Behaviour(parent)
{ }

void UIPlayerEffect::SetInfo(const GameData::PlayerEffectSO& effectSO, const EffectData& effect)
{
    // The name follows a change of language while the row shows.
    SetCaption(_nameTmp, QString::fromStdString(effectSO.Name.ToText()));
    SetSprite(_effectImage, ArtUrl(effectSO.Sprite));
    // The graphic is held as a plain `QQuickItem`, so its colours are set by property name.
    if (_gradient) {
        _gradient->setProperty("startColor", Addons::Extensions::ToQColor(effectSO.StartColor));
        _gradient->setProperty("endColor", Addons::Extensions::ToQColor(effectSO.EndColor));
    }
    UpdateDuration(effect);
}

void UIPlayerEffect::UpdateDuration(const EffectData& effect)
{
    if (effect.Duration <= 0) {
        SetText(_miniInfoTmp, Localized(_endlessEffect));
        return;
    }
    std::vector<std::string> words;
    for (const auto& reference : _localizedTimeSO)
        words.push_back(Localized(reference));
    // Pads a short list with empty words and trims a long one, so the formatter gets exactly three
    // entries whatever the QML side supplied.
    words.resize(3);
    SetText(_miniInfoTmp,
        Extensions::GetRomanNumber(effect.Level) + " " + Localized(_effectLevel) + " (~"
            + Extensions::FormatAsTime(effect.Duration, words) + ")");
}

} // namespace tamzo::UI

/*
 * Follows the saved player's effects dictionary and keeps the attribute rates and the pooled rows
 * in step with it. Initialize subscribes to the dictionary, so the clock and health handlers end
 * an effect just by removing it there, and OnEffectRemoved does the rest. Open, Close and SetInfo
 * serve the panels and only read the effect data.
 */
#include "game/simulation/character/CharacterEffects.h"

#include "engine/core/Log.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/config/Enums.h"
#include "game/simulation/ScenePanel.h"
#include "game/ui/widgets/Labels.h"

#include <vector>

namespace tamzo::Gameplay {

namespace {
using Source = Attribute::PerMinuteSource;

// Adding the negated rates takes back what was added when the effect began: a rate of 0.5 becomes
// -0.5.
Attributable::AttributeValues Negated(const GameData::Dictionary<Attributable::AttributeType, float>& rates)
{
    Attributable::AttributeValues negated;
    for (const auto& [type, rate] : rates)
        negated[type] = -rate;
    return negated;
}

// QColor names red "#ff0000"; this gives "FF0000", and the format string in SetInfo puts the "#"
// back.
QString ColorTag(const QColor& color)
{
    return color.name(QColor::HexRgb).mid(1).toUpper();
}
} // namespace

const GameData::PlayerEffectSO* CharacterEffects::Config(EffectType type) const
{
    if (!_playerEffectsDict)
        return nullptr;
    const auto it = _playerEffectsDict->Effects.find(type);
    if (it == _playerEffectsDict->Effects.end()) {
        Engine::Log::Error("CharacterEffects: no effect asset for " + GameData::Enums::ToText(type));
        return nullptr;
    }
    return &it->second;
}

void CharacterEffects::Initialize()
{
    // The handlers subscribed here dereference _save and its Player unchecked, so nothing is
    // subscribed until both are known to exist.
    if (!_save || !_save->Player || !_save->World) {
        Engine::Log::Error("CharacterEffects: no game slot to follow");
        return;
    }
    auto& player = *_save->Player;
    player.Attributes.at(Attributable::AttributeType::Health)
        ->Value()
        .Subscribe(this, &CharacterEffects::OnHealthChanged);
    const auto& effects = player.Effects->Effects();
    effects.Added.Subscribe(this, [this](const auto& added) { OnEffectAdded(added.Key, added.Value); });
    effects.Removed.Subscribe(
        this, [this](const auto& removed) { OnEffectRemoved(removed.Key, removed.Value); });
    // Effects already in the save go through the same handler as new ones, so they also get their
    // rates and a row.
    for (const auto& [type, effect] : effects)
        OnEffectAdded(type, effect);
    _save->World->OnTimeElapsed.Skip(1).Subscribe(this, &CharacterEffects::OnTimeElapsed);
}

void CharacterEffects::OnEffectAdded(EffectType type, const std::shared_ptr<EffectData>& effect)
{
    auto& player = *_save->Player;
    if (!player.Writes.ContainsKey(GameData::WriteSO::WriteType::Effects))
        player.Writes.Add(GameData::WriteSO::WriteType::Effects, std::make_shared<WriteData>());
    const auto* config = Config(type);
    if (!config)
        return;
    player.AddAttributesPerMinuteDictionary(Source::Effects, config->Attributes);

    if (!_playerEffectPrefab)
        return;
    Tile tile;
    tile.Item = _playerEffectPrefab->Spawn(_effectsList);
    if (!tile.Item)
        return;
    tile.Row = qobject_cast<UI::UIPlayerEffect*>(tile.Item.data());
    if (!tile.Row)
        tile.Row = tile.Item->findChild<UI::UIPlayerEffect*>();
    if (!tile.Row) {
        Engine::Log::Error("CharacterEffects: the effect row holds no UIPlayerEffect");
        _playerEffectPrefab->Despawn(tile.Item);
        return;
    }
    tile.Row->SetInfo(*config, *effect);
    // The connection is kept because the item returns to the pool: without the disconnect in
    // OnEffectRemoved, a reused row would still open the earlier effect's type.
    if (tile.Row->EventTrigger)
        tile.Click = connect(tile.Row->EventTrigger, &UI::ButtonEventTrigger::pointerClickEvent, this,
            [this, type] { SetInfo(type); });
    tile.Item->setVisible(true);
    _uiEffects[effect] = tile;
}

void CharacterEffects::OnEffectRemoved(EffectType type, const std::shared_ptr<EffectData>& effect)
{
    auto& player = *_save->Player;
    const auto* config = Config(type);
    // Without an asset OnEffectAdded added no rates, so there are none to take back.
    if (config)
        player.AddAttributesPerMinuteDictionary(Source::Effects, Negated(config->Attributes));

    if (const auto it = _uiEffects.find(effect); it != _uiEffects.end()) {
        Tile tile = it->second;
        _uiEffects.erase(it);
        disconnect(tile.Click);
        if (tile.Item && _playerEffectPrefab)
            _playerEffectPrefab->Despawn(tile.Item);
        if (tile.Item)
            tile.Item->setVisible(false);
    }
    if (!config)
        return;
    // What the effect leaves behind comes after its own rates and row are gone. A change of health
    // here may come back through OnHealthChanged.
    if (!config->AttributesOnEnd.empty())
        player.AddAttributes(config->AttributesOnEnd);
    for (const auto& next : config->EffectsOnEnd)
        player.Effects->TryAdd(next.Effect, std::make_shared<EffectData>(next.Duration, next.Level));
    if (config->ShowMessageOnEnd && _messageTrigger)
        _messageTrigger->Trigger(ShowMessageTrigger::MessageType::Adaptive, config->Message.Localize());
}

void CharacterEffects::OnTimeElapsed(int minutes)
{
    auto& effects = *_save->Player->Effects;
    // Removing an effect changes the dictionary, and its end may add others, so the loop walks a
    // copy of the types.
    std::vector<EffectType> snapshot;
    for (const auto& [type, effect] : effects.Effects())
        snapshot.push_back(type);
    for (const auto type : snapshot) {
        // Looked up again because an earlier removal in this loop may have ended this effect too.
        // A duration already at or below zero is not counted down. With 10 minutes left, an event
        // of 15 gives -5 and removes the effect.
        const auto effect = effects.Effects().TryGet(type);
        if (!effect || (*effect)->Duration <= 0)
            continue;
        (*effect)->Duration -= minutes;
        if ((*effect)->Duration <= 0)
            effects.Remove(type);
    }
}

void CharacterEffects::OnHealthChanged(float value)
{
    auto& effects = *_save->Player->Effects;
    // Removal goes through OnEffectRemoved, so Adrenaline cut short this way still has its end
    // consequences.
    if (value <= 0.0F && effects.Effects().ContainsKey(EffectType::Adrenaline))
        effects.Remove(EffectType::Adrenaline);
}

void CharacterEffects::Open()
{
    ScenePanel::Open(_panelAnimator);
    if (_uiPlayer)
        _uiPlayer->SetAttributesParentUpperPanels();
    // OnTimeElapsed does not touch the rows, so their durations are brought up to date on opening.
    for (const auto& [effect, tile] : _uiEffects) {
        if (tile.Row)
            tile.Row->UpdateDuration(*effect);
    }
    if (_timeHandler)
        _timeHandler->Add(0.0F);
}

void CharacterEffects::Close()
{
    // Closes one layer per call: with the information panel open, only that closes, and the
    // effects panel needs a second call.
    if (ScenePanel::IsActive(_infoAnimator)) {
        ScenePanel::Close(_infoAnimator);
        return;
    }
    ScenePanel::Close(_panelAnimator, Engine::Callback<>(this, [this] {
        if (_uiPlayer)
            _uiPlayer->RestoreAttributesParent();
    }));
    if (_timeHandler)
        _timeHandler->Pop(objectName().toStdString());
}

void CharacterEffects::SetInfo(EffectType type)
{
    const auto effect
        = _save && _save->Player ? _save->Player->Effects->Effects().TryGet(type) : std::nullopt;
    const auto* config = Config(type);
    if (!effect || !config)
        return;
    using Localization::LocalizationManager;
    ScenePanel::Open(_infoAnimator);
    UI::SetSprite(_effectImage, UI::ArtUrl(config->Sprite));
    UI::SetText(_nameTmp,
        QStringLiteral("<#%1>%2</color>")
            .arg(ColorTag(Addons::Extensions::ToQColor(config->EndColor)),
                QString::fromStdString(config->Name.Localize())));

    std::vector<std::string> words {"", "", ""};
    if (_localizedTimeSO) {
        const auto time = _localizedTimeSO->Time();
        words.assign(time.begin(), time.end());
    }
    const std::string span = Addons::Extensions::FormatAsTime((*effect)->Duration, words);
    UI::SetText(_descriptionTmp, config->Description.Localize({Engine::NamedValues {{"time", span}}}));

    const int level = (*effect)->Level;
    std::string roman;
    // A level that cannot be written as a Roman number is logged, and the label then shows only
    // the word for level.
    try {
        roman = Addons::Extensions::GetRomanNumber(level);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("CharacterEffects: ") + error.what());
    }
    UI::SetText(_levelTmp, roman + " " + LocalizationManager::GetString(_effectLevelLocalized.toStdString()));

    for (int i = 0; i < _effectLevelImgs.size(); ++i) {
        auto* mark = _effectLevelImgs[i];
        // At level 2 with three marks, marks 0 and 1 take colour 0 and mark 2 takes colour 1.
        const int colour = i < level ? 0 : 1;
        if (mark && colour < _effectLevelColors.size())
            mark->setProperty("color", _effectLevelColors[colour]);
    }
    if (_uiStatuses)
        _uiStatuses->SetStatuses(config->Attributes);
}

UI::UIPlayerEffect* CharacterEffects::Row(const std::shared_ptr<EffectData>& effect) const
{
    const auto it = _uiEffects.find(effect);
    return it == _uiEffects.end() ? nullptr : it->second.Row.data();
}

} // namespace tamzo::Gameplay

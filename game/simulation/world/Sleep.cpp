/*
 * Works out how long a sleep lasts and what it restores, shows that as a preview and then carries
 * it out. The shared state is _sleepRangeInMinutes: setting it runs RebuildSequence, which puts
 * fresh steps into the constructor and refreshes the text. Changes of place and the end of a sleep
 * force the same notification, because the rates or the steps have changed even if the minutes
 * have not. Initialize must find a complete slot first, since several methods use _save without
 * checking it.
 */
#include "game/simulation/world/Sleep.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedString.h"
#include "game/model/config/Enums.h"
#include "game/simulation/ScenePanel.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/TimeSpendConstructable.h"
#include "game/simulation/character/OneShotFlash.h"
#include "game/ui/widgets/Labels.h"

#include <algorithm>
#include <cmath>

namespace tamzo::Gameplay {

namespace {
using Extensions = Addons::Extensions;
using Localization::LocalizationManager;
using DestinationClass = GameData::DestinationSO::DestinationClass;
constexpr float DARKER = 1.3F;

// Keys may be attribute names or numbers. An unknown key is logged and left out, and the rest of
// the map still counts.
Sleep::Rates RatesOf(const QVariantMap& authored)
{
    Sleep::Rates rates;
    for (auto it = authored.begin(); it != authored.end(); ++it) {
        if (const auto type = GameData::Enums::FromNameOrNumber<Sleep::AttributeType>(it.key().toStdString()))
            rates[*type] = it.value().toFloat();
        else
            Engine::Log::Warning("Sleep: no attribute is called " + it.key().toStdString());
    }
    return rates;
}

// QColor gives "#rrggbb"; the leading sign is cut because the text built in UpdateStatsText writes
// its own. Red becomes "FF0000", and any transparency is lost.
std::string Hex(const QColor& color)
{
    return color.name(QColor::HexRgb).mid(1).toUpper().toStdString();
}

std::string Hex(Engine::Color color)
{
    return Hex(Extensions::ToQColor(color));
}

std::string FloatText(float value)
{
    return Localization::LocalizedString::TextOf(QVariant(value));
}

} // namespace

void Sleep::SetSleepPlaceBonus(const QVariantMap& rates)
{
    _sleepPlaceAuthored = rates;
    _sleepPlaceBonusPerMinute = RatesOf(rates);
}

void Sleep::SetSleepItemsBonus(const QVariantMap& rates)
{
    _sleepItemsAuthored = rates;
    _sleepItemsBonusPerMinute = RatesOf(rates);
}

void Sleep::Initialize()
{
    if (!_save || !_save->Player || !_save->World) {
        Engine::Log::Error("Sleep: no game slot to sleep in");
        return;
    }
    _sleepRangeInMinutes.Subscribe(this, &Sleep::RebuildSequence);
    _save->Player->Map->Destination.Subscribe(this, &Sleep::OnDestinationChanged);
}

// Looks up the current district and then the destination inside it. Null means that the slot, the
// configuration or either entry is missing; callers treat that as a place without a bonus and not
// as home.
const GameData::DestinationSO* Sleep::Place() const
{
    if (!_districtDictSO || !_save || !_save->Player)
        return nullptr;
    const auto& map = *_save->Player->Map;
    const auto district = _districtDictSO->Districts.find(map.District.Value());
    if (district == _districtDictSO->Districts.end())
        return nullptr;
    const auto place = district->second.Destinations.find(map.Destination.Value());
    return place == district->second.Destinations.end() ? nullptr : &place->second;
}

// True as soon as one worn accessory's configuration unlocks the alarm; accessories without a
// configuration are passed over. Needs a loaded slot.
bool Sleep::HasAlarm() const
{
    if (!_itemDictSO)
        return false;
    for (const auto& item : _save->Player->Inventory->Accessories) {
        const auto* config = _itemDictSO->Find(item->Type);
        if (config
            && std::find(config->Unlockables.begin(), config->Unlockables.end(),
                   GameData::ItemSO::UnlockableType::Alarm)
                != config->Unlockables.end())
            return true;
    }
    return false;
}

float Sleep::ItemsBonus() const
{
    if (!_itemDictSO)
        return 0.0F;
    return _itemDictSO->GetModificatorValue(
        _save->Player->Inventory->Accessories.Items(), GameData::ItemSO::ModificatorType::SleepBonus);
}

// A hotel gives its bonus only while its record has unlocked days; any other place gives its
// configured share directly. A record of another type fails the cast and counts as no bonus.
float Sleep::GetSleepBonus(const GameData::DestinationSO& place)
{
    if (place.ClassType != DestinationClass::Hotel)
        return place.SleepMultiplierProcentage;
    const auto district = _save->Player->Map->CurrentDistrictData();
    if (!district)
        return 0.0F;
    const auto record = std::dynamic_pointer_cast<HotelDestination>(Extensions::GetOrAddDefault(
        district->Locations, _save->Player->Map->Destination.Value(), std::make_shared<HotelDestination>()));
    if (!record || record->UnlockedDays == 0)
        return 0.0F;
    return place.SleepMultiplierProcentage;
}

// Gives the change per minute for each attribute. An authored rate of 0.5 with a place bonus of
// 0.2 adds 0.1 to the place's part; the part for items is scaled the same way by their own bonus.
Sleep::Rates Sleep::GetSleepDictionary()
{
    const auto* place = Place();
    const float placeBonus = place ? GetSleepBonus(*place) : 0.0F;
    const float itemsBonus = ItemsBonus();
    Rates placePart;
    for (const auto& [type, rate] : _sleepPlaceBonusPerMinute)
        placePart[type] = rate * placeBonus;
    Rates itemsPart;
    for (const auto& [type, rate] : _sleepItemsBonusPerMinute)
        itemsPart[type] = rate * itemsBonus;
    auto rates = Extensions::UnionDictionaries(placePart, itemsPart);
    // The base recovery is added after the bonuses and isn't scaled by them. The index creates a
    // missing entry at 0, so cheerfulness is restored even where no bonus lists it.
    rates[AttributeType::Cheerfulness] += _sleepRestorePerMinute;
    return rates;
}

void Sleep::SetSleepRangeManual()
{
    const float cheerfulness = _save->Player->Attributes.at(AttributeType::Cheerfulness)->Value().Value();
    // One hour for every 10 points of cheerfulness missing, and at least one hour. At 40 this is
    // (100 - 40) / 10 = 6 hours, a range of 360 to 420 minutes; at 95 the half hour is raised to a
    // full one, giving 60 to 120.
    const int minutes
        = static_cast<int>(Engine::RoundToEven(std::max((100.0F - cheerfulness) / 10.0F, 1.0F) * 60.0F));
    _sleepRangeInMinutes.Set({minutes, minutes + 60});
}

void Sleep::RebuildSequence()
{
    if (!_sleepConstructor)
        return;
    const auto range = _sleepRangeInMinutes.Value();
    AddAttributesConstructable::Values middle;
    // The preview uses the middle of the range: a rate of 0.1 over 360 to 420 minutes gives 0.1 *
    // 780 / 2 = 39.
    for (const auto& [type, rate] : GetSleepDictionary())
        middle[type] = rate * static_cast<float>(range.x + range.y) / 2.0F;
    auto attributes = std::make_shared<AddAttributesConstructable>();
    attributes->Build(_sleepConstructor, middle);
    auto time = std::make_shared<TimeSpendConstructable>();
    time->Build(_sleepConstructor, {range.x, range.y});
    _sleepConstructor->SetSequence({attributes, time});
    UpdateStatsText();
}

void Sleep::OnDestinationChanged()
{
    const auto* place = Place();
    if (_goHomeButton) {
        const bool atHome = place
            && (place->ClassType == DestinationClass::Home || place->ClassType == DestinationClass::Hotel);
        _goHomeButton->setVisible(!atHome);
    }
    // The place's name follows a change of language.
    UI::SetCaption(_locationTmp, place ? QString::fromStdString(place->Name.ToText()) : QString());
    UpdateStatsText();
    // The minutes are the same as before, but the new place can change the rates, so the
    // notification is forced to rebuild the steps.
    _sleepRangeInMinutes.SetAndForceNotify(_sleepRangeInMinutes.Value());
}

void Sleep::Open()
{
    ScenePanel::Open(_panelAnimator);
    if (_uiPlayer)
        _uiPlayer->SetAttributesParentUpperPanels();
    // The accessory may have been taken off since the alarm was set. Dropping the alarm first lets
    // the next check replace the chosen time with one based on cheerfulness.
    if (_useAlarm && !HasAlarm())
        SetUseAlarm(false);
    if (!_useAlarm)
        SetSleepRangeManual();
    if (_timeHandler)
        _timeHandler->Add(0.0F);
    // With the alarm in use the range isn't set here, so nothing else in this method would refresh
    // the text.
    UpdateStatsText();
}

void Sleep::Close()
{
    ScenePanel::Close(_panelAnimator, Engine::Callback<>(this, [this] {
        if (_uiPlayer)
            _uiPlayer->RestoreAttributesParent();
    }));
    if (_timeHandler)
        _timeHandler->Pop(objectName().toStdString());
}

void Sleep::TryChooseTime()
{
    if (HasAlarm()) {
        if (_chooseTimeTrigger)
            _chooseTimeTrigger->Trigger();
        return;
    }
    if (_showMessageTrigger)
        _showMessageTrigger->Trigger(ShowMessageTrigger::MessageType::Adaptive,
            LocalizationManager::GetRandomStringBySpliting(_noAlarm.toStdString()));
}

void Sleep::SetUseAlarm(bool state)
{
    if (_useAlarm == state)
        return;
    _useAlarm = state;
    emit useAlarmChanged();
}

// Equal ends mean an exact length: 480 gives 480 to 480, which the text shows as a single time.
// The alarm flag makes Open keep this choice.
void Sleep::SetSleepTime(int minutes)
{
    SetUseAlarm(true);
    _sleepRangeInMinutes.Set({minutes, minutes});
}

void Sleep::DisableAlarm()
{
    SetUseAlarm(false);
    SetSleepRangeManual();
}

// The real sleep restores attributes through per-minute rates while time is spent, whereas the
// preview has a step that adds a middle amount. That step is removed before the trigger, or the
// sleep would count twice.
void Sleep::DoSleep()
{
    if (!_save || !_save->Player || !_sleepConstructor)
        return;
    OneShotFlash::Play(*this, _oneShotEffects.get(), UI::UIOneShotEffect::OneShotEffect::FastSleep, nullptr,
        [this] { Close(); });
    auto& player = *_save->Player;
    const auto rates = GetSleepDictionary();
    player.SetAttributesPerMinuteDictionary(Attribute::PerMinuteSource::SleepModificator, rates);
    _sleepConstructor->RemoveConstructable<AddAttributesConstructable>();
    _sleepConstructor->Trigger();
    // Zeros go to exactly the attributes that were given a rate. This follows directly after
    // Trigger returns, so the sleep rates apply only within that call.
    Rates cleared;
    for (const auto& [type, rate] : rates)
        cleared[type] = 0.0F;
    player.SetAttributesPerMinuteDictionary(Attribute::PerMinuteSource::SleepModificator, cleared);
    // The sequence gets its attribute step back, so that the next preview of a sleep shows it.
    _sleepRangeInMinutes.SetAndForceNotify(_sleepRangeInMinutes.Value());
}

std::string Sleep::TimeText(int minutes) const
{
    // Three blanks stand in for the time words, so the formatter gets a full set even when no
    // localized words are injected.
    std::vector<std::string> words {"", "", ""};
    if (_localizedTimeSO) {
        const auto time = _localizedTimeSO->Time();
        words.assign(time.begin(), time.end());
    }
    return Extensions::FormatAsTime(minutes, words);
}

void Sleep::UpdateStatsText()
{
    if (!_save || !_save->Player || !_save->World)
        return;
    const auto range = _sleepRangeInMinutes.Value();
    const auto* place = Place();
    const float placeBonus = place ? GetSleepBonus(*place) : 0.0F;
    const float itemsBonus = ItemsBonus();
    std::vector<Engine::Color> gradient;
    for (const auto& color : _fillAmountColorArray)
        gradient.push_back(Extensions::FromQColor(color));
    // Maps a bonus of -2 to 0, none to 0.5 and +2 to 1 along the gradient. With fewer than two
    // colours there is nothing to blend, and the sleep time's colour is used.
    const auto bonusColor = gradient.size() >= 2
        ? Extensions::MakeDarker(Extensions::Blend(gradient, (placeBonus + 2.0F) * 0.25F), DARKER)
        : Extensions::FromQColor(_sleepTimeColor);

    std::string text
        = UI::Localized(_sleepTimeString) + " <#" + Hex(_sleepTimeColor) + "><U>" + TimeText(range.x);
    if (range.y != range.x)
        text += " - " + TimeText(range.y);
    text += "</u></color>\n";
    // The sign stands before the size of the bonus, so a loss reads "-20%", not "--20%".
    text += UI::Localized(_sleepBonusString) + " <#" + Hex(bonusColor) + "><U>"
        + Extensions::GetNumberSymbol(placeBonus) + FloatText(std::abs(placeBonus) * 100.0F)
        + "%</u></color>\n";
    text += UI::Localized(_itemsBounsString) + ": <#" + Hex(bonusColor) + "><U>"
        + FloatText(itemsBonus * 100.0F) + "%</u></color>\n";

    const auto& world = *_save->World;
    // The weather line is optional: it is left out when the forecast is empty or the season or
    // weather has no configuration, and the lines above still appear.
    if (_seasonsDict && !world.Weathers.Empty()) {
        const auto season = _seasonsDict->Seasons.find(world.Season.Value());
        if (season != _seasonsDict->Seasons.end()) {
            const auto weather = season->second.Weathers.find(world.Weathers[0]);
            if (weather != season->second.Weathers.end())
                text += UI::Localized(_weatherString) + " <#"
                    + Hex(Extensions::MakeDarker(
                        Extensions::FromQColor(Addons::Extensions::ToQColor(weather->second.Color)), DARKER))
                    + "><U>" + weather->second.Name.Localize();
        }
    }
    UI::SetText(_statsTmp, text);
}

} // namespace tamzo::Gameplay

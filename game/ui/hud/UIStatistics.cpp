/*
 * Shows the saved player and world on the card's labels and pictures and keeps them current.
 * Initialize subscribes one handler per observed value and draws the portrait and the weather
 * itself. The handlers for reputation, season and weather look up their entry in the injected
 * dictionaries and write its name, colour or sprite to the items bound from QML. A missing label
 * or dictionary entry ends such an update early, so the card keeps what it showed before. A change
 * of language reruns the handlers that write localized text.
 */
#include "game/ui/hud/UIStatistics.h"

#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"

namespace tamzo::UI {

UIStatistics::UIStatistics(QObject* parent)
    : Behaviour(parent)
{ }

void UIStatistics::SetUiReputations(const QVariantMap& map)
{
    // The map is kept as authored for the property's getter, while the lookups use the version
    // resolved to items.
    _authored = map;
    _uiReputations = ReadSceneDictionary<ReputationType, QQuickItem>(map, this, "uiReputations");
}

// Splits at the first space only. "Ann Mary Lee" with the grey #80a0ff becomes "Ann", a line
// break, then "<#80A0FF>Mary Lee". A name without a space comes back on one line with no colour
// tag.
QString UIStatistics::NameText(const std::string& name, const QColor& gray)
{
    // A '<' of the name is followed by an invisible word joiner, so no part of the name can open a tag.
    auto literal = [](QString text) { return text.replace(QLatin1Char('<'), QStringLiteral("<\u2060")); };
    const QString text = QString::fromStdString(name);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return literal(text);
    return literal(text.left(blank)) + QStringLiteral("\n<#") + gray.name().mid(1).toUpper()
        + QLatin1Char('>') + literal(text.mid(blank + 1));
}

void UIStatistics::Initialize()
{
    // Everything below dereferences the injected save, so an unstarted card must leave here.
    if (!IsStarted())
        return; // its scope could not give it a slot, and said so
    const auto& player = *_save->Player;
    const auto& world = *_save->World;
    for (const auto& [type, reputation] : player.Reputations) {
        // The handler outlives this loop, so it captures its own copy of the key and not a
        // reference to the loop's binding.
        const auto kind = type;
        reputation->Value().Subscribe(this, [this, kind](int value) { SetReputation(kind, value); });
    }
    world.Season.Subscribe(this, &UIStatistics::SetSeason);
    // Today's weather is the front of the list, so changes at other indices need no redraw.
    // Removing index 0 counts too, because the next entry then becomes today's.
    auto touchesToday = [this](std::size_t index) {
        if (index == 0)
            RefreshWeather();
    };
    world.Weathers.Added.Subscribe(this, [touchesToday](const auto& e) { touchesToday(e.Index); });
    world.Weathers.Removed.Subscribe(this, [touchesToday](const auto& e) { touchesToday(e.Index); });
    world.Weathers.Replaced.Subscribe(this, [touchesToday](const auto& e) { touchesToday(e.Index); });
    // A move changes today's weather when either end is the front: 0 to 2 is caught by the old
    // index, 3 to 0 by the new one, and 2 to 4 redraws nothing. The check on the old index keeps
    // one move from refreshing twice.
    world.Weathers.Moved.Subscribe(this, [touchesToday](const auto& e) {
        touchesToday(e.OldIndex);
        if (e.OldIndex != 0)
            touchesToday(e.NewIndex);
    });
    // A reset names no index, so the front is read again unconditionally.
    world.Weathers.Reset.Subscribe(this, [this] { RefreshWeather(); });
    world.DayNumber.Subscribe(this, &UIStatistics::SetDay);
    player.Name.Subscribe(this, [this](const std::string& name) {
        if (_nameTmp)
            _nameTmp->setProperty("text", NameText(name, _grayColor));
    });
    player.Destiny.Subscribe(this, [this](const std::string& destiny) { SetText(_destinyTmp, destiny); });

    // The slot doubles as the index into the portraits. A slot outside the list leaves the picture
    // as it was authored.
    const auto slot = static_cast<qsizetype>(_save->Slot());
    if (slot >= 0 && slot < _characterPhotos.size())
        SetSprite(_characterPicture, _characterPhotos[slot]);
    // The list's signals report changes, so the weather already in the save is drawn by this call.
    RefreshWeather();
    // Kept in a member because the handler captures this card and belongs to its lifetime.
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) { OnLocaleChanged(); });
}

// Writes a line such as "Name: 40 / 100" from the localized name, the given value and the
// configured maximum. The type must have both a label and a configuration entry.
void UIStatistics::SetReputation(ReputationType type, int value)
{
    const auto label = _uiReputations.find(type);
    const auto& table = _reputationsDict->Reputations;
    const auto config = table.find(type);
    // The label is held by a QPointer, which turns null when its item is destroyed, so finding the
    // key is not enough.
    if (label == _uiReputations.end() || !label->second || config == table.end())
        return;
    const auto& reputation = config->second;
    SetText(label->second,
        Localized(QString::fromStdString(reputation.Name.ToText())) + ": " + std::to_string(value) + " / "
            + std::to_string(reputation.Max));
    label->second->setProperty("color", Addons::Extensions::ToQColor(reputation.Color));
}

// Reads the season from the save instead of taking it as an argument, so that OnLocaleChanged can
// call it with no change of season.
void UIStatistics::SetSeason()
{
    const auto& seasons = _seasonsDict->Seasons;
    const auto season = seasons.find(_save->World->Season.Value());
    if (season == seasons.end())
        return;
    SetText(_seasonTmp, Localized(QString::fromStdString(season->second.Name.ToText())));
    if (_seasonTmp)
        _seasonTmp->setProperty("color", _grayColor);
}

void UIStatistics::SetDay()
{
    SetText(_dayNumberTmp, Localized(_dayString) + " " + std::to_string(_save->World->DayNumber.Value()));
}

// The weather's look is configured per season, so the lookup goes by season first and then by
// today's weather within it. The empty list must be ruled out before index 0 is read. On each
// early return the previous picture and tint stay.
void UIStatistics::RefreshWeather()
{
    const auto& world = *_save->World;
    const auto& seasons = _seasonsDict->Seasons;
    const auto season = seasons.find(world.Season.Value());
    if (season == seasons.end() || world.Weathers.Count() == 0)
        return;
    const auto weather = season->second.Weathers.find(world.Weathers[0]);
    if (weather == season->second.Weathers.end())
        return;
    SetSprite(_weatherImage, ArtUrl(weather->second.Sprite));
    if (_weatherImage)
        _weatherImage->setProperty("color", Addons::Extensions::ToQColor(weather->second.Color));
}

// Repeats the texts that pass through Localized. Name and destiny are written as the save holds
// them, and the weather shows a picture without words, so none of them is redone.
void UIStatistics::OnLocaleChanged()
{
    SetSeason();
    SetDay();
    for (const auto& [type, reputation] : _save->Player->Reputations)
        SetReputation(type, reputation->Value().Value());
}

} // namespace tamzo::UI

/*
 * Mirrors the map record into strings and a home flag for the scene to bind to. A change of
 * district or destination runs Update, which recomputes every field and then signals once. A
 * change of language only signals, because the names are kept as references and DestinationText
 * resolves them when read.
 */
#include "game/activities/districts/CurrentPlace.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "game/activities/map/GoHomeConstructable.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

void CurrentPlace::Initialize()
{
    auto& map = *_save->Player->Map;
    map.District.Subscribe(this, [this](auto) { Update(); });
    map.Destination.Subscribe(this, [this](auto) { Update(); });
    Engine::LocalizationSystem::Current().SelectedLocaleChanged.Subscribe(
        this, [this](const std::string&) { emit placeChanged(); });
}

QString CurrentPlace::DestinationText() const
{
    // An empty name gives an empty text without a lookup.
    return _destinationName.isEmpty() ? QString() : UI::Text(_destinationName);
}

void CurrentPlace::Update()
{
    const auto& map = *_save->Player->Map;
    const auto district = map.District.Value();
    const auto destination = map.Destination.Value();
    _district = QString::fromLatin1(
        QMetaEnum::fromType<GameData::DistrictSO::DistrictType>().valueToKey(static_cast<int>(district)));
    _destination
        = QString::fromLatin1(QMetaEnum::fromType<GameData::DestinationSO::DestinationType>().valueToKey(
            static_cast<int>(destination)));
    // Cleared first, so a district or destination that is not found leaves empty names instead of
    // those of the previous place.
    _districtName.clear();
    _destinationName.clear();
    if (const auto found = _districtsDictSO->Districts.find(district);
        found != _districtsDictSO->Districts.end()) {
        _districtName = QString::fromStdString(found->second.Name.ToText());
        const auto& places = found->second.Destinations;
        if (const auto place = places.find(destination); place != places.end())
            _destinationName = QString::fromStdString(place->second.Name.ToText());
    }
    // A failed home lookup counts as not being at home, and the update still reaches its signal.
    try {
        _atHome = destination == GoHomeConstructable::GetHomeDestination(*_save->Player);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("CurrentPlace: ") + error.what());
        _atHome = false;
    }
    // Sent after all fields are set, so bindings never read a mix of old and new values.
    emit placeChanged();
}

} // namespace tamzo::Gameplay

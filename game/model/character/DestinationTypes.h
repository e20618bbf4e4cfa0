#pragma once

#include "engine/core/Json.h"
#include "game/model/character/IDestination.h"
#include "game/model/character/ItemData.h"
#include "game/model/save/StoredForm.h"

#include <memory>
#include <string>

namespace tamzo::Gameplay {

/// The kinds of place record and the names they are stored under: the full class name ("tamzo.Gameplay.
/// Player+MapData+DistrictData+HotelDestination"), ", " and the module of the game's records. A stored
/// record is built back from its name; one whose name is missing or unknown cannot be read.
class DestinationTypes
{
public:
    static constexpr const char* TYPE_MEMBER = "$type";
    static constexpr const char* MODULE = "Doorstep.Game.Model";

    /// The stored name of the record's class; empty for a class that is not a stored kind.
    [[nodiscard]] static std::string TypeName(const IDestination& destination);

    [[nodiscard]] static Engine::Json Write(
        const IDestination& destination, const Save::JsonSerializerSettings& settings);
    [[nodiscard]] static std::shared_ptr<IDestination> Read(
        const Engine::Json& json, Save::JsonReader::Context& context);
};

} // namespace tamzo::Gameplay

namespace tamzo::Save {

/// A place record, stored as itself with its type name (the member's declared type is the interface).
template <> struct StoredForm<std::shared_ptr<Gameplay::IDestination>>
{
    static Engine::Json Write(
        const std::shared_ptr<Gameplay::IDestination>& destination, const JsonSerializerSettings& settings)
    {
        return destination ? Gameplay::DestinationTypes::Write(*destination, settings) : Engine::Json();
    }
    static void Read(const Engine::Json& json, std::shared_ptr<Gameplay::IDestination>& destination,
        JsonReader::Context& context)
    {
        destination = Gameplay::DestinationTypes::Read(json, context);
    }
};

/// An item kept as itself in a place record is stored in the item's stored form.
template <> struct StoredForm<std::shared_ptr<Gameplay::ItemData>>
{
    using Form = Gameplay::ItemData::ItemDataDataTransferObject;

    static Engine::Json Write(
        const std::shared_ptr<Gameplay::ItemData>& item, const JsonSerializerSettings& settings)
    {
        return item ? StoredForm<Form>::Write(item->ToDTO(), settings) : Engine::Json();
    }
    static void Read(
        const Engine::Json& json, std::shared_ptr<Gameplay::ItemData>& item, JsonReader::Context& context)
    {
        Form form;
        StoredForm<Form>::Read(json, form, context);
        item = Gameplay::ItemData::FromDTO(form);
    }
};

} // namespace tamzo::Save

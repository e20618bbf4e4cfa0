/*
 * Turns place records into JSON and back when only their interface type is known. One table ties
 * each concrete class to a stored name and to functions that create, write and read it. Writing
 * finds the row by the record's runtime type, while reading finds it by the name in the JSON. A
 * new kind of record therefore needs a row in the table before it can be stored.
 */
#include "game/model/character/DestinationTypes.h"

#include "engine/core/Log.h"
#include "game/model/character/DurabilityDestination.h"
#include "game/model/character/HomeDestination.h"
#include "game/model/character/HotelDestination.h"

#include <array>
#include <functional>
#include <typeindex>

namespace tamzo::Gameplay {

namespace {

struct Kind
{
    std::type_index type;
    const char* name;
    std::function<std::shared_ptr<IDestination>()> make;
    std::function<void(IDestination&, Save::JsonWriter&)> write;
    std::function<void(IDestination&, Save::JsonReader&)> read;
};

// Fields is a template and so cannot be virtual. These lambdas keep the concrete type T for it
// instead.
template <typename T> Kind KindOf(const char* name)
{
    return Kind {
        typeid(T),
        name,
        [] { return std::make_shared<T>(); },
        [](IDestination& destination, Save::JsonWriter& writer) {
            // The cast holds only if the record really is a T. Write ensures this by matching the
            // runtime type, and Read by using a record from the same row's make.
            static_cast<T&>(destination).Fields(writer);
        },
        [](IDestination& destination, Save::JsonReader& reader) {
            static_cast<T&>(destination).Fields(reader);
        },
    };
}

const std::array<Kind, 3>& Kinds()
{
    static const std::array<Kind, 3> kinds {
        KindOf<DurabilityDestination>("tamzo.Gameplay.Player+MapData+DistrictData+DurabilityDestination"),
        KindOf<HomeDestination>("tamzo.Gameplay.Player+MapData+DistrictData+HomeDestination"),
        KindOf<HotelDestination>("tamzo.Gameplay.Player+MapData+DistrictData+HotelDestination"),
    };
    return kinds;
}

std::string StoredName(const Kind& kind)
{
    return std::string(kind.name) + ", " + DestinationTypes::MODULE;
}

const Kind* KindOfRecord(const IDestination& destination)
{
    for (const auto& kind : Kinds()) {
        // The match is on the exact class, so a HotelDestination is not taken for its base
        // HomeDestination and keeps its UnlockedDays.
        if (kind.type == std::type_index(typeid(destination)))
            return &kind;
    }
    return nullptr;
}

} // namespace

std::string DestinationTypes::TypeName(const IDestination& destination)
{
    const auto* kind = KindOfRecord(destination);
    return kind ? StoredName(*kind) : std::string();
}

Engine::Json DestinationTypes::Write(
    const IDestination& destination, const Save::JsonSerializerSettings& settings)
{
    Engine::Json object = Engine::Json::object();
    const auto* kind = KindOfRecord(destination);
    if (!kind) {
        Engine::Log::Error("A place record of a kind that has no stored name was saved empty");
        return object;
    }
    // With this setting off the object carries no type name, and Read refuses such an object.
    if (settings.AutoTypeNames)
        object[TYPE_MEMBER] = StoredName(*kind);
    Save::JsonWriter writer(object, settings);
    // Listing the members only reads them when writing.
    kind->write(const_cast<IDestination&>(destination), writer);
    return object;
}

std::shared_ptr<IDestination> DestinationTypes::Read(
    const Engine::Json& json, Save::JsonReader::Context& context)
{
    // Fail must not return: the lines after each check use the value it has just tested, and the
    // function ends in a Fail with no return value.
    if (!json.is_object())
        context.Fail("expected an object");
    if (!context.Settings.AutoTypeNames)
        context.Fail("a place record can only be read with its type name");
    const auto type = json.find(TYPE_MEMBER);
    if (type == json.end() || !type->is_string())
        context.Fail("a place record without its type name");
    const auto& name = type->get_ref<const std::string&>();
    for (const auto& kind : Kinds()) {
        // The whole name is compared, including the module after the comma, so a class name alone
        // matches no row.
        if (name != StoredName(kind))
            continue;
        // The record starts with its class defaults, and the reader then fills it through the same
        // Fields list that writing uses.
        auto destination = kind.make();
        Save::JsonReader reader(json, context);
        kind.read(*destination, reader);
        return destination;
    }
    // The name comes from the data and can be any length, so the message quotes at most 120
    // characters of it.
    context.Fail("no place record is named \"" + name.substr(0, 120) + "\"");
}

} // namespace tamzo::Gameplay

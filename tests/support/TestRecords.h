/*
 * Gives the save tests two records, one for a game slot and one for settings, each paired with a
 * nested transfer object that knows the JSON form. On the way out a record's values go through
 * `ToDTO` and then `ToJson`; on the way back the factory from `DataTransferType` makes an empty
 * transfer object, `FromJson` fills it and `FromDTO` turns it into a new record. A new member has
 * to be added to every one of those steps, or it silently falls back to its default after a round
 * trip.
 */
#pragma once

#include "framework/save/ISaveFile.h"
#include "framework/save/ISlotSaveFile.h"

#include <string>
#include <vector>

namespace tamzo::Tests {

/// A small game record with the kinds of members the real ones have: numbers, text, a list, a nested
/// object. A member of the wrong kind throws on reading, as the real records do.
class TestSlot : public Save::ISlotSaveFile
{
public:
    struct DataTransferObject : Save::ISlotSaveFile::IDataTransferObject
    {
        int Slot = 0;
        std::string Name;
        int Money = 0;
        std::vector<std::string> Items;
        int Day = 1;

        [[nodiscard]] Engine::Json ToJson(const Save::JsonSerializerSettings&) const override
        {
            Engine::Json json = Engine::Json::object();
            json["Name"] = Name;
            json["Money"] = Money;
            json["Items"] = Items;
            // Day goes one level down to give the record its nested object: Day 3 is stored as
            // {"World": {"Day": 3}}, and `FromJson` has to look for it there.
            json["World"] = {{"Day", Day}};
            json["Slot"] = Slot;
            return json;
        }
        void FromJson(const Engine::Json& json, const Save::JsonSerializerSettings&) override
        {
            // A member missing from the JSON keeps its declared default, so {"Money": 50} reads as
            // an empty Name, Money 50 and Day 1.
            if (json.contains("Name"))
                Name = json.at("Name").get<std::string>();
            if (json.contains("Money"))
                Money = json.at("Money").get<int>();
            if (json.contains("Items"))
                Items = json.at("Items").get<std::vector<std::string>>();
            // Without "World" Day stays 1, but a "World" that lacks "Day" throws, because `at`
            // insists on the key.
            if (json.contains("World"))
                Day = json.at("World").at("Day").get<int>();
            if (json.contains("Slot"))
                Slot = json.at("Slot").get<int>();
        }
    };

    TestSlot() = default;
    TestSlot(int slot, std::string name, int money)
        : _slot(slot)
        , Name(std::move(name))
        , Money(money)
    { }

    [[nodiscard]] int Slot() const override { return _slot; }
    void SetSlot(int slot) override { _slot = slot; }
    [[nodiscard]] std::shared_ptr<IDataTransferObject> ToDTO() const override
    {
        // The values are copied at this moment, so later changes to the record, such as a new
        // Money, don't reach an object already handed out.
        auto dto = std::make_shared<DataTransferObject>();
        dto->Slot = _slot;
        dto->Name = Name;
        dto->Money = Money;
        dto->Items = Items;
        dto->Day = Day;
        return dto;
    }
    [[nodiscard]] std::shared_ptr<ISlotSaveFile> FromDTO(
        const std::shared_ptr<IDataTransferObject>& dto) const override
    {
        // The cast to a reference throws std::bad_cast when handed another record's transfer
        // object. `dto` must not be null, as it is dereferenced first.
        const auto& data = dynamic_cast<const DataTransferObject&>(*dto);
        // A new record is built and this one stays as it was, so a default-made `TestSlot` can do
        // the converting. The constructor takes three values; Items and Day follow by hand.
        auto record = std::make_shared<TestSlot>(data.Slot, data.Name, data.Money);
        record->Items = data.Items;
        record->Day = data.Day;
        return record;
    }
    [[nodiscard]] DataTransferObjectFactory DataTransferType() const override
    {
        return [] { return std::make_shared<DataTransferObject>(); };
    }

private:
    // Declared ahead of Name and Money because members are initialised in declaration order, which
    // the constructor's list follows.
    int _slot = 0;

public:
    std::string Name;
    int Money = 0;
    std::vector<std::string> Items;
    int Day = 1;
};

/// A small settings record.
class TestSettings : public Save::ISaveFile
{
public:
    struct DataTransferObject : Save::ISaveFile::IDataTransferObject
    {
        float MusicVolume = 0.8F;
        int Intercurrency = 0;

        [[nodiscard]] Engine::Json ToJson(const Save::JsonSerializerSettings&) const override
        {
            return {{"MusicVolume", MusicVolume}, {"Intercurrency", Intercurrency}};
        }
        void FromJson(const Engine::Json& json, const Save::JsonSerializerSettings&) override
        {
            if (json.contains("MusicVolume"))
                MusicVolume = json.at("MusicVolume").get<float>();
            if (json.contains("Intercurrency"))
                Intercurrency = json.at("Intercurrency").get<int>();
        }
    };

    // The same defaults stand in the transfer object; keep the two in step, so that JSON lacking a
    // member loads as a fresh record would.
    float MusicVolume = 0.8F;
    int Intercurrency = 0;

    [[nodiscard]] std::shared_ptr<IDataTransferObject> ToDTO() const override
    {
        auto dto = std::make_shared<DataTransferObject>();
        dto->MusicVolume = MusicVolume;
        dto->Intercurrency = Intercurrency;
        return dto;
    }
    [[nodiscard]] std::shared_ptr<ISaveFile> FromDTO(
        const std::shared_ptr<IDataTransferObject>& dto) const override
    {
        const auto& data = dynamic_cast<const DataTransferObject&>(*dto);
        auto record = std::make_shared<TestSettings>();
        record->MusicVolume = data.MusicVolume;
        record->Intercurrency = data.Intercurrency;
        return record;
    }
    [[nodiscard]] DataTransferObjectFactory DataTransferType() const override
    {
        return [] { return std::make_shared<DataTransferObject>(); };
    }
};

} // namespace tamzo::Tests

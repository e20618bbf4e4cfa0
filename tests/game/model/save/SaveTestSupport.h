#pragma once

#include "engine/core/Json.h"
#include "framework/save/SaveManager.h"
#include "game/model/character/DurabilityDestination.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/StoredForm.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace tamzo::Save::Tests {

inline std::string ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(DOORSTEP_FIXTURES_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The compact text of JSON written in any layout: what comparing stored forms compares.
inline std::string Compact(const std::string& json)
{
    return Engine::Json::parse(json).dump();
}

inline std::string Write(const SlotSave& slot)
{
    return slot.ToDTO()->ToJson(SaveManager::JsonSettings).dump();
}

/// The slot that a stored text loads as; throws what reading throws.
inline std::shared_ptr<SlotSave> Load(const std::string& json)
{
    auto dto = std::make_shared<SlotSave::DataTransferObject>();
    dto->FromJson(Engine::Json::parse(json), SaveManager::JsonSettings);
    return std::static_pointer_cast<SlotSave>(SlotSave().FromDTO(dto));
}

/// A character loaded from the JSON of its stored form alone.
inline std::shared_ptr<Gameplay::Player> LoadPlayer(const std::string& json)
{
    Gameplay::Player::PlayerDataTransferObject dto;
    FromJson(Engine::Json::parse(json), dto, SaveManager::JsonSettings);
    return Gameplay::Player::FromDTO(dto);
}

/// Sets every trash can of the character to one fill, so that its stored form is known.
inline void FillTrashCans(Gameplay::Player& player, float fill)
{
    for (const auto& [district, record] : player.Map->Districts) {
        for (const auto& [destination, place] : record->Locations) {
            if (auto* can = dynamic_cast<Gameplay::DurabilityDestination*>(place.get()))
                can->SetDurability(fill);
        }
    }
}

} // namespace tamzo::Save::Tests

/*
 * Keeps reputation changes within the allowed range and copies the business state to and from a
 * plain form in which business types are int keys.
 */
#include "game/model/character/BuisnessData.h"

#include <algorithm>

namespace tamzo::Gameplay {

void BuisnessData::SetReputation(float value)
{
    // AddReputation passes its sum here, so a delta of -0.5 from 0.6 asks for 0.1 and ends at 0.3.
    _reputation.Set(std::clamp(value, MIN_REPUTATION, MAX_REPUTATION));
}

BuisnessData::BuisnessDataDataTransferObject BuisnessData::ToDTO() const
{
    BuisnessDataDataTransferObject dto;
    dto.Reputation = _reputation.Value();
    dto.IsUnlocked = IsUnlocked.Value();
    dto.IsInvestUnlocked = IsInvestUnlocked.Value();
    dto.BankMoneyReload = BankMoneyReload.Value();
    // Each entry is dereferenced without a test, so the dictionary must hold no null business.
    for (const auto& [type, buisness] : Buisnesses)
        dto.Buisnesses.insert_or_assign(static_cast<int>(type), buisness->ToDTO());
    return dto;
}

std::unique_ptr<BuisnessData> BuisnessData::FromDTO(const BuisnessDataDataTransferObject& dto)
{
    auto buisness = std::make_unique<BuisnessData>();
    buisness->_reputation.Set(dto.Reputation);
    buisness->IsUnlocked.Set(dto.IsUnlocked);
    buisness->IsInvestUnlocked.Set(dto.IsInvestUnlocked);
    buisness->BankMoneyReload.Set(dto.BankMoneyReload);
    for (const auto& [type, stored] : dto.Buisnesses)
        buisness->Buisnesses.Set(static_cast<BuisnessType>(type), Buisness::FromDTO(stored));
    return buisness;
}

} // namespace tamzo::Gameplay

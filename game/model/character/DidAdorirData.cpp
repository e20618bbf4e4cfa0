/*
 * Changes the phone's balance and charge through setters that enforce their limits, on loading as
 * well.
 */
#include "game/model/character/DidAdorirData.h"

#include "game/model/character/Saturating.h"

#include <algorithm>

namespace tamzo::Gameplay {

void DidAdorirData::AddMoney(int delta)
{
    // SetMoney raises a negative sum to 0, so 50 with a delta of -80 leaves 0.
    SetMoney(Saturating::Add(_money.Value(), delta));
}

void DidAdorirData::SetBattary(float value)
{
    _battary.Set(std::clamp(value, 0.0F, 1.0F));
}

std::unique_ptr<DidAdorirData> DidAdorirData::FromDTO(const DidAdorirDataTransferObject& dto)
{
    auto phone = std::make_unique<DidAdorirData>();
    phone->SetBattary(dto.Battary);
    phone->SetMoney(dto.Money);
    return phone;
}

} // namespace tamzo::Gameplay

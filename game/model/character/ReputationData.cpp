/*
 * Routes changes through one clamping setter, which loading bypasses.
 */
#include "game/model/character/ReputationData.h"

#include "game/model/character/Saturating.h"

namespace tamzo::Gameplay {

void ReputationData::Set(int value)
{
    // With `Max` at 100, 130 stores 100 and -5 stores 0.
    _value.Set(value < 0 ? 0 : (value > Max ? Max : value));
}

void ReputationData::Add(int delta)
{
    // A sum that wrapped negative would be clamped to 0.
    Set(Saturating::Add(_value.Value(), delta));
}

std::shared_ptr<ReputationData> ReputationData::FromDTO(const ReputationDataDataTransferObject& dto)
{
    auto reputation = std::make_shared<ReputationData>();
    reputation->_value.Set(dto.Value);
    return reputation;
}

} // namespace tamzo::Gameplay

#pragma once

#include "engine/core/Reactive.h"

#include <limits>
#include <memory>

namespace tamzo::Gameplay {

/// One reputation of the character: general, homeless or gopniks (`Player::ReputationData`).
class ReputationData
{
public:
    struct ReputationDataDataTransferObject
    {
        int Value = 0;

        template <typename V> void Fields(V& v) { v("Value", Value); }
    };

    ReputationData() = default;
    ReputationData(const ReputationData&) = delete;
    ReputationData& operator=(const ReputationData&) = delete;

    [[nodiscard]] const Engine::ReactiveProperty<int>& Value() const { return _value; }

    /// The reputation bonus of the worn items, kept by the inventory; not saved.
    float Bonus = 0.0F;
    /// The ceiling: none until the game scene copies the configured one in; not saved.
    int Max = std::numeric_limits<int>::max();

    /// Stores `value` clamped to 0 and the ceiling.
    void Set(int value);
    void Add(int delta);
    /// Tells the listeners the current value again.
    void ForceNotify() { _value.SetAndForceNotify(_value.Value()); }

    [[nodiscard]] ReputationDataDataTransferObject ToDTO() const { return {_value.Value()}; }
    /// The stored value as it stands: the ceiling is only known once the game scene starts.
    [[nodiscard]] static std::shared_ptr<ReputationData> FromDTO(const ReputationDataDataTransferObject& dto);

private:
    Engine::ReactiveProperty<int> _value;
};

} // namespace tamzo::Gameplay

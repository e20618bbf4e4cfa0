#pragma once

#include "engine/core/Reactive.h"

#include <memory>

namespace tamzo::Gameplay {

/// The character's phone (`Player::DidAdorirData`): its battery and its bank account.
class DidAdorirData
{
public:
    struct DidAdorirDataTransferObject
    {
        float Battary = 1.0F;
        int Money = 0;

        template <typename V> void Fields(V& v)
        {
            v("Battary", Battary);
            v("Money", Money);
        }
    };

    DidAdorirData() = default;
    DidAdorirData(const DidAdorirData&) = delete;
    DidAdorirData& operator=(const DidAdorirData&) = delete;

    /// The charge, 0 to 1.
    [[nodiscard]] const Engine::ReactiveProperty<float>& Battary() const { return _battary; }
    /// The bank balance, never below 0.
    [[nodiscard]] const Engine::ReactiveProperty<int>& Money() const { return _money; }

    void SetMoney(int value) { _money.Set(value < 0 ? 0 : value); }
    void AddMoney(int delta);
    void SetBattary(float value);
    void AddBattary(float delta) { SetBattary(_battary.Value() + delta); }

    [[nodiscard]] DidAdorirDataTransferObject ToDTO() const { return {_battary.Value(), _money.Value()}; }
    /// The stored charge clamped to 0..1 and the stored balance raised to 0 when negative.
    [[nodiscard]] static std::unique_ptr<DidAdorirData> FromDTO(const DidAdorirDataTransferObject& dto);

private:
    Engine::ReactiveProperty<float> _battary {1.0F};
    Engine::ReactiveProperty<int> _money;
};

} // namespace tamzo::Gameplay

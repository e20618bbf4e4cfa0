#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/ReactiveDictionary.h"
#include "game/model/config/BuisnessSO.h"

#include <tsl/ordered_map.h>

#include <memory>

namespace tamzo::Gameplay {

/// The character's businesses (`Player::BuisnessData`): the business reputation, what is unlocked, the
/// bank's withdrawal cooldown and every business owned.
class BuisnessData
{
public:
    using BuisnessType = GameData::BuisnessSO::BuisnessType;

    /// Daily interest on the phone's bank balance.
    static constexpr float INVEST_PROCENTAGE_RECIVE = 0.03F;
    /// Business reputation lost when a business runs into debt.
    static constexpr float MINUS_REPUTATION_PER_BUISNESS = 0.03F;
    static constexpr float MIN_REPUTATION = 0.3F;
    static constexpr float MAX_REPUTATION = 1.0F;

    /// One business owned.
    class Buisness
    {
    public:
        struct BuisnessDataTransferObject
        {
            int Level = 1;
            int MoneyDebt = 0;

            template <typename V> void Fields(V& v)
            {
                v("Level", Level);
                v("MoneyDebt", MoneyDebt);
            }
        };

        int Level = 1;
        int MoneyDebt = 0;

        [[nodiscard]] BuisnessDataTransferObject ToDTO() const { return {Level, MoneyDebt}; }
        [[nodiscard]] static std::shared_ptr<Buisness> FromDTO(const BuisnessDataTransferObject& dto)
        {
            auto buisness = std::make_shared<Buisness>();
            buisness->Level = dto.Level;
            buisness->MoneyDebt = dto.MoneyDebt;
            return buisness;
        }
    };

    struct BuisnessDataDataTransferObject
    {
        float Reputation = 1.0F;
        bool IsUnlocked = false;
        bool IsInvestUnlocked = false;
        int BankMoneyReload = 0;
        tsl::ordered_map<int, Buisness::BuisnessDataTransferObject> Buisnesses;

        template <typename V> void Fields(V& v)
        {
            v("Reputation", Reputation);
            v("IsUnlocked", IsUnlocked);
            v("IsInvestUnlocked", IsInvestUnlocked);
            v("BankMoneyReload", BankMoneyReload);
            v("Buisnesses", Buisnesses);
        }
    };

    BuisnessData() = default;
    BuisnessData(const BuisnessData&) = delete;
    BuisnessData& operator=(const BuisnessData&) = delete;

    /// The business reputation, 0.3 to 1: the revenue tax grows as it falls.
    [[nodiscard]] const Engine::ReactiveProperty<float>& Reputation() const { return _reputation; }
    Engine::ReactiveProperty<bool> IsUnlocked;
    Engine::ReactiveProperty<bool> IsInvestUnlocked;
    /// Minutes until money can again be taken from the bank.
    Engine::ReactiveProperty<int> BankMoneyReload;
    Engine::ReactiveDictionary<BuisnessType, std::shared_ptr<Buisness>> Buisnesses;

    void SetReputation(float value);
    void AddReputation(float delta) { SetReputation(_reputation.Value() + delta); }

    [[nodiscard]] BuisnessDataDataTransferObject ToDTO() const;
    /// The stored reputation as it stands; the next change brings it into 0.3..1.
    [[nodiscard]] static std::unique_ptr<BuisnessData> FromDTO(const BuisnessDataDataTransferObject& dto);

private:
    Engine::ReactiveProperty<float> _reputation {MAX_REPUTATION};
};

} // namespace tamzo::Gameplay

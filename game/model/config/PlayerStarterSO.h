#pragma once

#include "game/model/character/ItemData.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/DifficultySO.h"
#include "game/model/config/ItemContainer.h"

#include <QtCore/QObject>

#include <memory>
#include <vector>

namespace tamzo::GameData {

/// The clothes a new character may start in: for each piece and difficulty, the candidates.
class PlayerStarterSO
{
    Q_GADGET

public:
    using Candidates = Dictionary<DifficultySO::Difficulty, std::vector<ItemContainer>>;

    /// Each draws one candidate for the difficulty with a durability within its range; none without
    /// candidates.
    [[nodiscard]] std::shared_ptr<Gameplay::ItemData> GetRandromHeaddress(
        DifficultySO::Difficulty difficulty) const;
    [[nodiscard]] std::shared_ptr<Gameplay::ItemData> GetRandromOuterwear(
        DifficultySO::Difficulty difficulty) const;
    [[nodiscard]] std::shared_ptr<Gameplay::ItemData> GetRandromUndergarments(
        DifficultySO::Difficulty difficulty) const;
    [[nodiscard]] std::shared_ptr<Gameplay::ItemData> GetRandromShoes(
        DifficultySO::Difficulty difficulty) const;
    [[nodiscard]] std::shared_ptr<Gameplay::ItemData> GetRandromAccessory(
        DifficultySO::Difficulty difficulty) const;

    /// The five tables, for whoever needs to walk all of them.
    [[nodiscard]] std::vector<const Candidates*> AllCandidates() const
    {
        return {&_starterHeaddress, &_starterOuterwear, &_starterUndergarments, &_starterShoes,
            &_starterAccessory};
    }

    template <typename V> void Fields(V& v)
    {
        v("_starterHeaddress", _starterHeaddress);
        v("_starterOuterwear", _starterOuterwear);
        v("_starterUndergarments", _starterUndergarments);
        v("_starterShoes", _starterShoes);
        v("_starterAccessory", _starterAccessory);
    }

private:
    static std::shared_ptr<Gameplay::ItemData> Pick(
        const Candidates& candidates, DifficultySO::Difficulty difficulty);

    Candidates _starterHeaddress;
    Candidates _starterOuterwear;
    Candidates _starterUndergarments;
    Candidates _starterShoes;
    Candidates _starterAccessory;
};

} // namespace tamzo::GameData

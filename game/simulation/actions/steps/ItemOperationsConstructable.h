#pragma once

#include "game/model/config/ItemContainer.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/simulation/actions/Constructable.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <QPointer>
#include <QVariantList>

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

/// Puts items into the bag, takes them out, or only asks that the bag holds them. A refusal starts the
/// failure sequence, when there is one; items handled before the refusal stay handled.
class ItemOperationsConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Gameplay::ItemOperationsConstructable::OperationType operation MEMBER _operation)
    /// Authored as `[{ type: <ItemType number>, count: 3, durability: [0.2, 0.6] }]`.
    Q_PROPERTY(QVariantList items READ Items WRITE SetItems)
    Q_PROPERTY(
        tamzo::Gameplay::GameTriggersConstructor* onFailSequence READ OnFailSequence WRITE SetOnFailSequence)

public:
    enum class OperationType
    {
        Add = 0,
        Remove = 1,
        Require = 2,
    };
    Q_ENUM(OperationType)

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, OperationType operation,
        std::shared_ptr<const GameData::ItemsDictSO> itemsDictSO, std::vector<GameData::ItemContainer> items,
        GameTriggersConstructor* onFailSequence);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] QVariantList Items() const;
    void SetItems(const QVariantList& items);
    [[nodiscard]] GameTriggersConstructor* OnFailSequence() const { return _onFailSequence; }
    void SetOnFailSequence(GameTriggersConstructor* sequence) { _onFailSequence = sequence; }

private:
    [[nodiscard]] bool Apply();
    [[nodiscard]] bool AddAll(const GameData::ItemsDictSO& catalogue);
    [[nodiscard]] bool RemoveAll();
    [[nodiscard]] bool RequireAll() const;

    std::shared_ptr<const GameData::ItemsDictSO> _itemsDictSO;
    OperationType _operation = OperationType::Add;
    std::vector<GameData::ItemContainer> _items;
    QPointer<GameTriggersConstructor> _onFailSequence;
};

} // namespace tamzo::Gameplay

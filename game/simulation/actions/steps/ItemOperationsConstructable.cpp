/*
 * Carries out one of three inventory operations on a list of item containers. Trigger calls Apply,
 * which picks the method for the operation; each method stops at the first container it cannot
 * satisfy and answers false. That false makes Trigger start the failure sequence, if one is set,
 * and answer false itself.
 */
#include "game/simulation/actions/steps/ItemOperationsConstructable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/character/Player.h"
#include "game/model/config/Enums.h"

#include <QVariantMap>

namespace tamzo::Gameplay {

void ItemOperationsConstructable::Build(GameTriggersConstructor* constructor, OperationType operation,
    std::shared_ptr<const GameData::ItemsDictSO> itemsDictSO, std::vector<GameData::ItemContainer> items,
    GameTriggersConstructor* onFailSequence)
{
    SetConstructor(constructor);
    _operation = operation;
    _itemsDictSO = std::move(itemsDictSO);
    _items = std::move(items);
    _onFailSequence = onFailSequence;
}

Engine::Task<bool> ItemOperationsConstructable::Trigger()
{
    if (Apply())
        co_return true;
    if (_onFailSequence)
        _onFailSequence->Trigger();
    co_return false;
}

bool ItemOperationsConstructable::Apply()
{
    // An empty list succeeds before the catalogue is looked up, so adding nothing works even
    // without a catalogue.
    if (_items.empty())
        return true;
    switch (_operation) {
    case OperationType::Add: {
        // The catalogue given to Build wins over the looked-up one. This local pointer also keeps
        // it alive while AddAll uses item pointers into it.
        auto catalogue = _itemsDictSO ? _itemsDictSO : FindAsset<GameData::ItemsDictSO>();
        if (!catalogue) {
            Engine::Log::Error("ItemOperationsConstructable: no item catalogue to add items with");
            return false;
        }
        return AddAll(*catalogue);
    }
    case OperationType::Remove:
        return RemoveAll();
    case OperationType::Require:
        return RequireAll();
    }
    return true;
}

bool ItemOperationsConstructable::AddAll(const GameData::ItemsDictSO& catalogue)
{
    auto& inventory = *GetPlayer().Inventory;
    for (const auto& container : _items) {
        // Equal ends are used as they are, without taking a number from the shared generator.
        // Otherwise one durability is drawn per container, so with a count of 3 all three items
        // share it.
        const float durability = container.Durability.x == container.Durability.y
            ? container.Durability.x
            : Engine::Random::Shared().Range(container.Durability.x, container.Durability.y);
        const auto* item = catalogue.Find(container.Type);
        if (!item) {
            Engine::Log::Error("ItemOperationsConstructable: the catalogue has no item "
                + GameData::Enums::ToText(container.Type));
            return false;
        }
        ItemData added(container.Type, durability, container.Count);
        if (!inventory.AddItem(added, item->IsStackable(), item->MaxCount))
            return false;
    }
    return true;
}

bool ItemOperationsConstructable::RemoveAll()
{
    auto& inventory = *GetPlayer().Inventory;
    for (const auto& container : _items) {
        // The container's durability range plays no part in removal; the request carries a fixed
        // 1.0.
        ItemData request(container.Type, 1.0F, container.Count);
        if (!inventory.RemoveItems(request))
            return false;
    }
    return true;
}

// Each container needs a single stack that meets type, count and durability together. Counts are
// not summed: two stacks of 2 do not satisfy a count of 3. Nothing is reserved either, so one
// stack can satisfy several containers.
bool ItemOperationsConstructable::RequireAll() const
{
    const auto& storage = GetPlayer().Inventory->Storage;
    for (const auto& container : _items) {
        bool found = false;
        for (const auto& stack : storage) {
            const float durability = stack->Durabilty().Value();
            // Both durability ends are included: a range of 0.2 to 0.6 accepts a stack at exactly
            // 0.6.
            if (stack->Type == container.Type && stack->Count.Value() >= container.Count
                && durability >= container.Durability.x && durability <= container.Durability.y) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

QVariantList ItemOperationsConstructable::Items() const
{
    QVariantList list;
    for (const auto& container : _items) {
        list.append(QVariantMap {{"type", static_cast<int>(container.Type)}, {"count", container.Count},
            {"durability", QVariantList {container.Durability.x, container.Durability.y}}});
    }
    return list;
}

void ItemOperationsConstructable::SetItems(const QVariantList& items)
{
    _items.clear();
    for (const QVariant& entry : items) {
        const QVariantMap map = entry.toMap();
        GameData::ItemContainer container;
        container.Type = static_cast<GameData::ItemSO::ItemType>(map.value("type").toInt());
        container.Count = map.value("count", 1).toInt();
        // Without an authored durability the range is 1 to 1: Add then creates items at exactly 1,
        // and Require rejects a stack at 0.9.
        const QVariantList durability = map.value("durability", QVariantList {1.0, 1.0}).toList();
        // A malformed durability is logged, but the item is still added with the container's
        // default range.
        if (durability.size() == 2)
            container.Durability = {durability[0].toFloat(), durability[1].toFloat()};
        else
            Engine::Log::Warning(
                "ItemOperationsConstructable: an item's durability is not a pair of numbers");
        _items.push_back(container);
    }
}

} // namespace tamzo::Gameplay

/*
 * Waits, as a coroutine, for the answer to a request that it hands to the bag. Trigger adds two
 * handlers to the shared request, opens the bag and sleeps on the Answer they complete; _task
 * marks the step as busy until Release has taken the handlers off. The list properties convert
 * between plain integers and the request's typed filters, and a change made through them reaches
 * whoever else holds the same request.
 */
#include "game/activities/inventory/ChooseItemConstructable.h"

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "game/activities/inventory/CharacterInventory.h"

namespace tamzo::Gameplay {

namespace {
template <typename T> QList<int> ToInts(const std::optional<std::vector<T>>& values)
{
    QList<int> result;
    if (values.has_value()) {
        for (const auto value : *values)
            result.append(static_cast<int>(value));
    }
    return result;
}

// An empty list becomes an absent filter, which ToInts gives back as an empty list. The numbers
// are cast as they are, so they must be valid enumerators of T.
template <typename T> std::optional<std::vector<T>> FromInts(const QList<int>& values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::vector<T> result;
    for (const int value : values)
        result.push_back(static_cast<T>(value));
    return result;
}
} // namespace

ChooseItemConstructable::ChooseItemConstructable(QObject* parent)
    : Constructable(parent)
{ }

ChooseItemConstructable::~ChooseItemConstructable()
{
    // A run dropped while waiting takes its handlers off the request, which may serve elsewhere.
    if (_task) {
        _config->OnChoosed.Remove(_task->chosen);
        _config->OnCancel.Remove(_task->cancelled);
    }
}

void ChooseItemConstructable::Build(
    GameTriggersConstructor* constructor, CharacterInventory* inventory, std::shared_ptr<ChooseConfig> config)
{
    SetConstructor(constructor);
    _inventory = inventory;
    // A null config keeps the present request. This way _config always points to something, which
    // the property accessors rely on when they dereference it untested.
    if (config != nullptr)
        _config = std::move(config);
}

Engine::Task<bool> ChooseItemConstructable::Trigger()
{
    if (_task != nullptr) {
        Engine::Log::Warning("ChooseItemConstructable: a run is still waiting for a choice; this one fails");
        co_return false;
    }
    if (_inventory.isNull()) {
        Engine::Log::Error("ChooseItemConstructable: no inventory to choose from");
        co_return false;
    }
    auto answer = std::make_shared<Answer>();
    _task = answer;
    // The run keeps its own pointer because Build can replace _config during the wait, and the
    // handlers must come off the request they were added to.
    const auto config = _config;
    // However the run ends (answered, or dropped with its sequence), the request holds only the
    // handlers it had before, and the step is free again.
    struct Release
    {
        QPointer<ChooseItemConstructable> step;
        std::shared_ptr<Answer> answer;
        std::shared_ptr<ChooseConfig> config;
        ~Release()
        {
            config->OnChoosed.Remove(answer->chosen);
            config->OnCancel.Remove(answer->cancelled);
            if (step && step->_task == answer)
                step->_task = nullptr;
        }
    } release {this, answer, config};
    // Captures a raw pointer so that a handler still on the request does not keep the Answer
    // alive; the callback belongs to answer->life and is skipped once that is gone. The first
    // answer counts, and the result is stored before Complete because the resumed run reads it.
    const auto finish = [raw = answer.get()](bool result) {
        if (raw->done.IsDone())
            return;
        raw->result = result;
        raw->done.Complete();
    };
    answer->chosen = config->OnChoosed.Add(Engine::Callback<ChooseConfig::Item>(
        answer->life, [finish](const ChooseConfig::Item&) { finish(true); }));
    answer->cancelled = config->OnCancel.Add(Engine::Callback<>(answer->life, [finish] { finish(false); }));
    // Both handlers must be on the request by now, since the bag takes the handlers as they are at
    // this call.
    _inventory->OpenChooseItem(*config);
    co_await answer->done;
    co_return answer->result;
}

QList<int> ChooseItemConstructable::Items() const
{
    return ToInts(_config->Items);
}
void ChooseItemConstructable::SetItems(const QList<int>& values)
{
    _config->Items = FromInts<ChooseConfig::ItemType>(values);
}
QList<int> ChooseItemConstructable::Category() const
{
    return ToInts(_config->Category);
}
void ChooseItemConstructable::SetCategory(const QList<int>& values)
{
    _config->Category = FromInts<ChooseConfig::CategoryType>(values);
}
QList<int> ChooseItemConstructable::Action() const
{
    return ToInts(_config->Action);
}
void ChooseItemConstructable::SetAction(const QList<int>& values)
{
    _config->Action = FromInts<ChooseConfig::ActionType>(values);
}
QList<int> ChooseItemConstructable::Rarity() const
{
    return ToInts(_config->Rarity);
}
void ChooseItemConstructable::SetRarity(const QList<int>& values)
{
    _config->Rarity = FromInts<ChooseConfig::RariryType>(values);
}
QPointF ChooseItemConstructable::DurabilityRange() const
{
    return {_config->DurabilityRange.x, _config->DurabilityRange.y};
}
void ChooseItemConstructable::SetDurabilityRange(QPointF range)
{
    _config->DurabilityRange = {static_cast<float>(range.x()), static_cast<float>(range.y())};
}

} // namespace tamzo::Gameplay

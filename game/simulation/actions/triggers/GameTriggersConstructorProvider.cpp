/*
 * Passes the save's player and world, with the UI player, to each sequence in the scene's list.
 * QML fills that list through Triggers, and a sequence added after Initialize has run is not set
 * up by that run.
 */
#include "game/simulation/actions/triggers/GameTriggersConstructorProvider.h"

#include "engine/core/Log.h"

namespace tamzo::GameBehaviour {

namespace {
using List = QQmlListProperty<Gameplay::GameTriggersConstructor>;
using Triggers = std::vector<QPointer<Gameplay::GameTriggersConstructor>>;

Triggers& Of(List* list)
{
    // The data field carries the address of _triggers, set in Triggers(), so the cast must name
    // exactly that vector type.
    return *static_cast<Triggers*>(list->data);
}
} // namespace

void GameTriggersConstructorProvider::Initialize()
{
    if (!_save || !_save->Player || !_save->World) {
        Engine::Log::Error("GameTriggersConstructorProvider: no game slot for the scene's sequences");
        return;
    }
    for (const auto& sequence : _triggers) {
        // A sequence destroyed since it was listed reads as null and is skipped.
        if (sequence)
            sequence->Initialize(_save->Player.get(), _save->World.get(), _uiPlayer);
    }
}

List GameTriggersConstructorProvider::Triggers()
{
    // Qt expects these callbacks in the order append, count, at, clear.
    return {this, &_triggers,
        [](List* list, Gameplay::GameTriggersConstructor* sequence) { Of(list).emplace_back(sequence); },
        [](List* list) { return static_cast<qsizetype>(Of(list).size()); },
        [](List* list, qsizetype index) { return Of(list).at(static_cast<std::size_t>(index)).data(); },
        [](List* list) { Of(list).clear(); }};
}

} // namespace tamzo::GameBehaviour

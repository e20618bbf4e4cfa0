/*
 * Ties an action step to the sequence that runs it and gives the step its character, world and
 * scene container through that link. The sequence must have been linked and initialised before a
 * step asks for the character or the world.
 */
#include "game/simulation/actions/Constructable.h"

#include "engine/scene/LifetimeScope.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <stdexcept>

namespace tamzo::Gameplay {

Constructable::Constructable(QObject* parent)
    : QObject(parent)
{ }

Constructable::~Constructable() = default;

GameTriggersConstructor* Constructable::Constructor() const
{
    // Null before the step is linked, and again after the sequence is destroyed, because the link
    // is a QPointer.
    return _constructor;
}

void Constructable::SetConstructor(GameTriggersConstructor* constructor)
{
    _constructor = constructor;
}

Player& Constructable::GetPlayer() const
{
    // The link is tested first because the second test goes through it. Both failures give the
    // same message, which names the step's concrete class.
    if (!_constructor || !_constructor->Player())
        throw std::logic_error(std::string(metaObject()->className())
            + " runs without a character: its sequence was not initialised");
    return *_constructor->Player();
}

World& Constructable::GetWorld() const
{
    if (!_constructor || !_constructor->World())
        throw std::logic_error(std::string(metaObject()->className())
            + " runs without a world: its sequence was not initialised");
    return *_constructor->World();
}

const Engine::Container* Constructable::SceneContainer() const
{
    // A step authored in a scene sits in the scene's tree; one built in code is reached through its sequence.
    auto* scope = Engine::LifetimeScope::Find(this);
    if (!scope && _constructor)
        scope = Engine::LifetimeScope::Find(_constructor.data());
    // Null when neither the step nor its sequence is within a scope; FindAsset turns that into an
    // empty pointer.
    return scope ? &scope->GetContainer() : nullptr;
}

} // namespace tamzo::Gameplay

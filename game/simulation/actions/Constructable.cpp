#include "game/simulation/actions/Constructable.h"

#include "game/simulation/actions/GameTriggersConstructor.h"

#include <stdexcept>

namespace tamzo::Gameplay {

Constructable::Constructable(QObject* parent)
    : QObject(parent)
{ }

Constructable::~Constructable() = default;

GameTriggersConstructor* Constructable::Constructor() const
{
    return _constructor;
}

void Constructable::SetConstructor(GameTriggersConstructor* constructor)
{
    _constructor = constructor;
}

Player& Constructable::GetPlayer() const
{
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

} // namespace tamzo::Gameplay

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/LifetimeScope.h"

namespace tamzo::GameBehaviour {

/// The game scene's scope: it offers the slot being played (a blank one, outside the save manager's
/// list, when there is no game), the settings record, and the game clock's speed and panel handlers,
/// whose timer ends with the scene. The scene's shared components are listed in `components`.
class GameLifetimeScope : public Engine::LifetimeScope
{
    Q_OBJECT
    QML_ELEMENT
    /// The save slot being played (0 to 3), which also picks the character's portrait.
    Q_PROPERTY(int slotNumber READ SlotNumber NOTIFY slotNumberChanged)

public:
    using LifetimeScope::LifetimeScope;

    [[nodiscard]] int SlotNumber() const { return _slotNumber; }

signals:
    void slotNumberChanged();

protected:
    void Configure(Engine::Container& container) override;

private:
    Engine::Lifetime _lifetime;
    int _slotNumber = 0;
};

} // namespace tamzo::GameBehaviour

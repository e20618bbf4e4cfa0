#pragma once

#include "engine/scene/LifetimeScope.h"

namespace tamzo::GameBehaviour {

/// The menu scene's scope. It offers nothing of its own: the menu's components get what the global
/// scope offers.
class MenuLifetimeScope : public Engine::LifetimeScope
{
    Q_OBJECT
    QML_ELEMENT

public:
    using LifetimeScope::LifetimeScope;
};

} // namespace tamzo::GameBehaviour

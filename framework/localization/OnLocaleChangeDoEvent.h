#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"

namespace tamzo::Localization {

/// Runs its scene event on every change of language, from its start or from `Initialize`.
class OnLocaleChangeDoEvent : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onStart MEMBER _onStart)

public:
    using Behaviour::Behaviour;

    void SetOnStart(bool onStart) { _onStart = onStart; }
    /// Listens from now on; for objects that start it themselves.
    Q_INVOKABLE void Initialize();

    void Start() override;

signals:
    void localizeEvent();

private:
    bool _onStart = false;
    Engine::Subscription _subscription; // ends with the component
};

} // namespace tamzo::Localization

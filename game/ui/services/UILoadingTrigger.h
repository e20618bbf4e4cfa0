#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/services/UILoading.h"

namespace tamzo::UI {

/// Shows or hides the global loading screen from a scene: at its start, or when bound events say so.
class UILoadingTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playOnStart MEMBER _playOnStart NOTIFY changed)
    Q_PROPERTY(bool isInstant MEMBER _isInstant NOTIFY changed)

public:
    explicit UILoadingTrigger(QObject* parent = nullptr)
        : Behaviour(parent)
    { }

    Q_INVOKABLE void Trigger(bool state);

    Engine::Inject<UILoading> _loading {this, "loading"};

signals:
    void changed();

protected:
    void Start() override;

private:
    bool _playOnStart = false;
    bool _isInstant = false;
};

} // namespace tamzo::UI

#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Behaviour.h"

#include <QtQml/qqml.h>

namespace tamzo::GameBehaviour {
inline namespace Framework {

/// Fires one of two scene events at start, by whether the game runs on the given platform.
class IfPlatformDo : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onStart MEMBER _onStart)
    Q_PROPERTY(tamzo::Engine::Device::RuntimePlatform condition MEMBER _condition)

public:
    using Behaviour::Behaviour;

    void SetCondition(Engine::Device::RuntimePlatform condition) { _condition = condition; }
    void SetOnStart(bool onStart) { _onStart = onStart; }

    void Start() override;

signals:
    void conditionTrueEvent();
    void conditionFalseEvent();

private:
    bool _onStart = true;
    Engine::Device::RuntimePlatform _condition = Engine::Device::RuntimePlatform::LinuxPlayer;
};

/// Makes the engine's platform values known to scenes as `Device.Android` and so on.
struct DeviceForeign
{
    Q_GADGET
    QML_FOREIGN(tamzo::Engine::Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("Device only names the platforms")
};

} // namespace Framework
} // namespace tamzo::GameBehaviour

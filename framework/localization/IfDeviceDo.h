#pragma once

#include "engine/scene/Behaviour.h"

namespace tamzo::GameBehaviour {
inline namespace Framework {

/// Fires one of two scene events at start, by the kind of device: a computer or a phone.
class IfDeviceDo : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onStart MEMBER _onStart)
    Q_PROPERTY(tamzo::GameBehaviour::Framework::IfDeviceDo::DeviceType condition MEMBER _condition)
    Q_PROPERTY(bool isConditionTrue READ IsConditionTrue)

public:
    enum class DeviceType
    {
        PC = 0,
        Mobile = 1
    };
    Q_ENUM(DeviceType)

    using Behaviour::Behaviour;

    [[nodiscard]] bool IsConditionTrue() const;
    void SetCondition(DeviceType condition) { _condition = condition; }
    void SetOnStart(bool onStart) { _onStart = onStart; }

    /// What the scene's start runs.
    void Start() override;

signals:
    void conditionTrueEvent();
    void conditionFalseEvent();

private:
    bool _onStart = true;
    DeviceType _condition = DeviceType::PC;
};

} // namespace Framework
} // namespace tamzo::GameBehaviour

/*
 * Asks the engine at start whether the platform is mobile and emits the matching one of two scene
 * events, or neither when onStart is false.
 */
#include "framework/localization/IfDeviceDo.h"

#include "engine/platform/Device.h"

namespace tamzo::GameBehaviour {
inline namespace Framework {

bool IfDeviceDo::IsConditionTrue() const
{
    switch (_condition) {
    case DeviceType::PC:
        return !Engine::Device::IsMobilePlatform();
    case DeviceType::Mobile:
        return Engine::Device::IsMobilePlatform();
    }
    // Reached only by a stored value that is neither enumerator.
    return false;
}

void IfDeviceDo::Start()
{
    if (!_onStart)
        return;
    if (IsConditionTrue())
        emit conditionTrueEvent();
    else
        emit conditionFalseEvent();
}

} // namespace Framework
} // namespace tamzo::GameBehaviour

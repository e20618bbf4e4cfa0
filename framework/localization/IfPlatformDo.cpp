/*
 * At start, compares the running platform with the chosen one and emits one event, none without
 * onStart.
 */
#include "framework/localization/IfPlatformDo.h"

namespace tamzo::GameBehaviour {
inline namespace Framework {

void IfPlatformDo::Start()
{
    if (!_onStart)
        return;
    if (Engine::Device::CurrentPlatform() == _condition)
        emit conditionTrueEvent();
    else
        emit conditionFalseEvent();
}

} // namespace Framework
} // namespace tamzo::GameBehaviour

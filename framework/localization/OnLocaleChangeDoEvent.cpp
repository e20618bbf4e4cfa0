/*
 * Turns each language change into a scene event, once Start (with onStart set) or a direct
 * Initialize call has subscribed.
 */
#include "framework/localization/OnLocaleChangeDoEvent.h"

#include "framework/localization/LocalizationManager.h"

namespace tamzo::Localization {

void OnLocaleChangeDoEvent::Start()
{
    if (_onStart)
        Initialize();
}

void OnLocaleChangeDoEvent::Initialize()
{
    _subscription = LocalizationManager::SubscribeOnLocaleChanged(
        [this](LocalizationManager::Locales) { emit localizeEvent(); });
}

} // namespace tamzo::Localization

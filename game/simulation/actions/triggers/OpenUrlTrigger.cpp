/*
 * Checks the authored address strictly before handing it to the platform: text without a scheme,
 * such as "example.com/page", counts as relative and is only logged.
 */
#include "game/simulation/actions/triggers/OpenUrlTrigger.h"

#include "engine/core/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace tamzo::GameBehaviour {

void OpenUrlTrigger::Trigger()
{
    const QUrl address(Url, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative()) {
        Engine::Log::Warning("OpenUrlTrigger: not a web address: " + Url.toStdString());
        return;
    }
    if (!QDesktopServices::openUrl(address))
        Engine::Log::Warning("OpenUrlTrigger: the platform could not open " + Url.toStdString());
}

} // namespace tamzo::GameBehaviour

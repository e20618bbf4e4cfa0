#include "engine/platform/cloud/CloudAddresses.h"

#include "engine/platform/cloud/HttpClient.h"

#include <QUrl>

namespace tamzo::Engine {

std::string CloudAddresses::Problem() const
{
    const std::pair<const char*, const std::string*> addresses[] = {
        {"Google token", &GoogleToken},
        {"sign-in", &SignIn},
        {"token refresh", &Refresh},
        {"database", &Database},
    };
    for (const auto& [name, address] : addresses) {
        if (address->empty())
            return std::string("the ") + name + " address is missing";
        if (!HttpClient::IsAllowed(QUrl(QString::fromStdString(*address), QUrl::StrictMode)))
            return std::string("the ") + name + " address is not an HTTPS address";
    }
    return {};
}

} // namespace tamzo::Engine

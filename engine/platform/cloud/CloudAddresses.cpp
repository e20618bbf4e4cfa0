/*
 * Builds the three cloud addresses from the application settings and checks them, stopping at the
 * first one that is missing or not allowed.
 */
#include "engine/platform/cloud/CloudAddresses.h"

#include "engine/core/AppSettings.h"
#include "engine/platform/cloud/HttpClient.h"

#include <QUrl>

namespace tamzo::Engine {

CloudAddresses CloudAddresses::From(const AppSettings& settings)
{
    CloudAddresses addresses {settings.CloudTokenUrl, settings.CloudSignInUrl, settings.CloudDatabaseUrl};
    // With either part empty the sign-in address stays as configured, so a missing address remains
    // empty for Problem() to report.
    if (!addresses.SignIn.empty() && !settings.CloudApiKey.empty()) {
        QUrl url(QString::fromStdString(addresses.SignIn));
        const QString key = "key="
            + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(settings.CloudApiKey)));
        // A query already in the address is kept: "a=1" becomes "a=1&key=...", and an empty one
        // becomes just "key=...".
        url.setQuery(url.query().isEmpty() ? key : url.query() + "&" + key);
        addresses.SignIn = url.toString(QUrl::FullyEncoded).toStdString();
    }
    return addresses;
}

std::string CloudAddresses::Problem() const
{
    const std::pair<const char*, const std::string*> addresses[] = {
        {"Google token", &GoogleToken},
        {"sign-in", &SignIn},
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

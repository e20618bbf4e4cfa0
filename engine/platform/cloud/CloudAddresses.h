#pragma once

#include <string>

namespace tamzo::Engine {

class AppSettings;

/// Where the cloud lives: application settings. The cloud stays off until all three are given.
struct CloudAddresses
{
    /// The account provider's OAuth token endpoint, for the refresh-token grant of the silent sign-in.
    std::string GoogleToken;
    /// The identity service's `accounts:signInWithIdp`, with the project's API key in its query.
    std::string SignIn;
    /// The root of the realtime database.
    std::string Database;

    [[nodiscard]] bool IsEmpty() const { return GoogleToken.empty() && SignIn.empty() && Database.empty(); }
    /// The addresses of the application's settings; the API key joins the sign-in address's query.
    static CloudAddresses From(const AppSettings& settings);
    /// Empty when every address is given and may be used (HTTPS, or HTTP to this machine); otherwise
    /// what is wrong, naming the setting but never its value.
    [[nodiscard]] std::string Problem() const;
};

} // namespace tamzo::Engine

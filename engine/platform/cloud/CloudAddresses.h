#pragma once

#include <string>

namespace tamzo::Engine {

/// Where the cloud lives: application settings. The cloud stays off until all four are given.
struct CloudAddresses
{
    /// The account provider's OAuth token endpoint, for the refresh-token grant of the silent sign-in.
    std::string GoogleToken;
    /// The identity service's `accounts:signInWithIdp`, with the project's API key in its query.
    std::string SignIn;
    /// The identity service's token endpoint that renews a cloud sign-in, with the same key.
    std::string Refresh;
    /// The root of the realtime database.
    std::string Database;

    [[nodiscard]] bool IsEmpty() const
    {
        return GoogleToken.empty() && SignIn.empty() && Refresh.empty() && Database.empty();
    }
    /// Empty when every address is given and may be used (HTTPS, or HTTP to this machine); otherwise
    /// what is wrong, naming the setting but never its value.
    [[nodiscard]] std::string Problem() const;
};

} // namespace tamzo::Engine

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/cloud/CloudAddresses.h"

#include <functional>
#include <optional>
#include <string>

namespace tamzo::Engine {

class HttpClient;

/// The account sign-in of this machine: the OAuth refresh-token grant, with the refresh token taken
/// from the environment (`DOORSTEP_REFRESH_TOKEN`). The token is never logged nor written anywhere.
class GoogleSignIn
{
public:
    static constexpr double TIMEOUT = 15.0;
    static constexpr const char* REFRESH_TOKEN_VARIABLE = "DOORSTEP_REFRESH_TOKEN";

    GoogleSignIn(HttpClient& http, CloudAddresses addresses);

    [[nodiscard]] bool IsConfigured() const { return !_webClientId.empty(); }
    /// The OAuth web client id of the application; the grant is made for it.
    void Configure(std::string webClientId) { _webClientId = std::move(webClientId); }

    /// Answers the identity token of the account, or nothing: without a refresh token, on any failure
    /// and when the answer carries no `id_token`. Answers at once when there is nothing to ask.
    [[nodiscard]] Subscription SignInSilently(std::function<void(std::optional<std::string> idToken)> onDone);
    /// Forgets the account's identity token.
    void SignOut() { _idToken.clear(); }

private:
    HttpClient& _http;
    CloudAddresses _addresses;
    std::string _webClientId;
    std::string _idToken;
};

} // namespace tamzo::Engine

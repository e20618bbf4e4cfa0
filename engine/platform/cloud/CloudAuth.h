#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/cloud/CloudAddresses.h"
#include "engine/platform/cloud/CloudUser.h"

#include <functional>
#include <optional>
#include <string>

namespace tamzo::Engine {

class GoogleSignIn;
class HttpClient;

/// The cloud sign-in: trades the account's identity token for the cloud's own (`accounts:signInWithIdp`)
/// and, before that expires, signs in again silently on the unscaled clock. Tokens stay in memory only.
class CloudAuth
{
public:
    static constexpr double TIMEOUT = 15.0;
    /// A token is renewed this long before it expires (or at half its life, when that is shorter).
    static constexpr double RENEW_AHEAD = 300.0;
    /// A failed renewal is tried again after this long, while the token lasts.
    static constexpr double RENEW_RETRY = 60.0;

    CloudAuth(HttpClient& http, CloudAddresses addresses, GoogleSignIn& google);
    CloudAuth(const CloudAuth&) = delete;
    CloudAuth& operator=(const CloudAuth&) = delete;

    /// Answers the cloud user, or nothing on any failure or an answer without a user id, a token or a
    /// valid lifetime.
    [[nodiscard]] Subscription SignInWithGoogle(
        const std::string& idToken, std::function<void(std::optional<CloudUser>)> onDone);

    [[nodiscard]] bool IsSignedIn() const { return !_idToken.empty(); }
    [[nodiscard]] const std::string& UserId() const { return _userId; }
    /// The token that database requests carry; empty when signed out.
    [[nodiscard]] const std::string& IdToken() const { return _idToken; }

private:
    struct Session
    {
        CloudUser user;
        std::string idToken;
        double lifetime = 0.0;
    };
    Subscription Exchange(const std::string& idToken, std::function<void(std::optional<Session>)> onDone);
    void ScheduleRenewal(double lifetime);
    void Renew();

    HttpClient& _http;
    CloudAddresses _addresses;
    GoogleSignIn& _google;
    std::string _userId;
    std::string _idToken;
    Lifetime _renewal;
};

} // namespace tamzo::Engine

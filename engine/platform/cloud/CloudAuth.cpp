/*
 * Trades a Google identity token for a cloud session and keeps that session fresh with timed
 * renewals. The first sign-in and the renewals share one exchange, which either yields a complete
 * session or nothing. Success stores the user id and token and schedules the next renewal; a
 * failed renewal leaves both as they are and tries again later. Timers and requests of the renewal
 * chain are held in one lifetime, which a new sign-in clears first.
 */
#include "engine/platform/cloud/CloudAuth.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/cloud/GoogleSignIn.h"
#include "engine/platform/cloud/HttpClient.h"

#include <algorithm>
#include <charconv>

namespace tamzo::Engine {

namespace {

// A missing member and one of another type both give an empty string, so callers need a single
// check.
std::string StringMember(const Json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// A lifetime in seconds, written as text; 0 when there is none or it is not a positive number.
double SecondsMember(const Json& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string())
        return 0.0;
    const auto& text = it->get_ref<const std::string&>();
    long long seconds = 0;
    // The whole text must be a number: "3600" gives 3600, while "3600s", an empty text or a value
    // too large for the type gives 0, which Exchange refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds <= 0)
        return 0.0;
    return static_cast<double>(seconds);
}

} // namespace

CloudAuth::CloudAuth(HttpClient& http, CloudAddresses addresses, GoogleSignIn& google)
    : _http(http)
    , _addresses(std::move(addresses))
    , _google(google)
{ }

Subscription CloudAuth::SignInWithGoogle(
    const std::string& idToken, std::function<void(std::optional<CloudUser>)> onDone)
{
    // A new sign-in replaces the session: until it succeeds nobody is signed in.
    _renewal.Clear();
    _userId.clear();
    _idToken.clear();
    return Exchange(idToken, [this, onDone = std::move(onDone)](std::optional<Session> session) {
        if (!session) {
            onDone(std::nullopt);
            return;
        }
        // The id is copied before the user is moved out below, and both fields are set before the
        // callback, which therefore already sees the signed-in state.
        _userId = session->user.UserId;
        _idToken = std::move(session->idToken);
        ScheduleRenewal(session->lifetime);
        onDone(std::move(session->user));
    });
}

Subscription CloudAuth::Exchange(
    const std::string& idToken, std::function<void(std::optional<Session>)> onDone)
{
    Json body = Json::object();
    // The post body is itself form-encoded text inside the JSON, so the token is escaped to keep a
    // "&", "=" or "+" in it from being read as form syntax.
    body["postBody"] = "id_token=" + QUrl::toPercentEncoding(QString::fromStdString(idToken)).toStdString()
        + "&providerId=google.com";
    body["requestUri"] = "http://localhost";
    body["returnSecureToken"] = true;

    HttpRequest request;
    request.Verb = HttpRequest::Method::Post;
    request.Url = QUrl(QString::fromStdString(_addresses.SignIn));
    request.Body = body.dump();
    request.ContentType = "application/json";
    request.Timeout = TIMEOUT;
    return _http.Send(request, [onDone = std::move(onDone)](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Warning("Cloud sign-in failed: " + response.Error);
            onDone(std::nullopt);
            return;
        }
        const Json answer = ParseJson(response.Body);
        if (!answer.is_object()) {
            Log::Warning("Cloud sign-in: the answer is not readable");
            onDone(std::nullopt);
            return;
        }
        Session session {{StringMember(answer, "localId"), StringMember(answer, "displayName"),
                             StringMember(answer, "photoUrl")},
            StringMember(answer, "idToken"), SecondsMember(answer, "expiresIn")};
        // The display name and photo may be empty; without the other three a session could not be
        // used or renewed.
        if (session.user.UserId.empty() || session.idToken.empty() || session.lifetime <= 0.0) {
            Log::Warning("Cloud sign-in: the answer lacks the user, the token or its lifetime");
            onDone(std::nullopt);
            return;
        }
        onDone(std::move(session));
    });
}

void CloudAuth::ScheduleRenewal(double lifetime)
{
    // Takes the earlier moment, but at least one second: a lifetime of 3600 waits min(3300, 1800)
    // = 1800, one of 400 waits min(100, 200) = 100, and one of 200 gives -100, raised to 1.
    const double wait = std::max(1.0, std::min(lifetime - RENEW_AHEAD, lifetime / 2.0));
    _renewal.Add(FrameLoop::Current().After(wait, Clock::Unscaled, [this] { Renew(); }));
}

// Runs in two steps, a silent Google sign-in and then the exchange. Failure of either leads to the
// same delayed retry, and success schedules the next run, so the chain goes on by itself.
void CloudAuth::Renew()
{
    auto retry = [this] {
        Log::Warning("Cloud sign-in: renewing the token failed; trying again in a minute");
        _renewal.Add(FrameLoop::Current().After(RENEW_RETRY, Clock::Unscaled, [this] { Renew(); }));
    };
    _renewal.Add(_google.SignInSilently([this, retry](std::optional<std::string> idToken) {
        if (!idToken) {
            retry();
            return;
        }
        _renewal.Add(Exchange(*idToken, [this, retry](std::optional<Session> session) {
            // The same account only: a renewal never switches users under the game.
            if (!session || session->user.UserId != _userId) {
                retry();
                return;
            }
            _idToken = std::move(session->idToken);
            ScheduleRenewal(session->lifetime);
        }));
    }));
}

} // namespace tamzo::Engine

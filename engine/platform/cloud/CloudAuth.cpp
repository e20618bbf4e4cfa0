#include "engine/platform/cloud/CloudAuth.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/cloud/HttpClient.h"

#include <algorithm>
#include <charconv>

namespace tamzo::Engine {

namespace {

std::string StringMember(const Json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// A lifetime in seconds, written as text or as a number; 0 when there is none or it is not positive.
double SecondsMember(const Json& object, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end())
        return 0.0;
    if (it->is_number_integer())
        return std::max<double>(0.0, static_cast<double>(it->get<std::int64_t>()));
    if (!it->is_string())
        return 0.0;
    const auto& text = it->get_ref<const std::string&>();
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds <= 0)
        return 0.0;
    return static_cast<double>(seconds);
}

std::string FormValue(const std::string& text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

} // namespace

CloudAuth::CloudAuth(HttpClient& http, CloudAddresses addresses)
    : _http(http)
    , _addresses(std::move(addresses))
{ }

Subscription CloudAuth::SignInWithGoogle(
    const std::string& idToken, std::function<void(std::optional<CloudUser>)> onDone)
{
    Json body = Json::object();
    body["postBody"] = "id_token=" + FormValue(idToken) + "&providerId=google.com";
    body["requestUri"] = "http://localhost";
    body["returnSecureToken"] = true;

    HttpRequest request;
    request.Verb = HttpRequest::Method::Post;
    request.Url = QUrl(QString::fromStdString(_addresses.SignIn));
    request.Body = body.dump();
    request.ContentType = "application/json";
    request.Timeout = TIMEOUT;
    return _http.Send(request, [this, onDone = std::move(onDone)](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Warning("Cloud sign-in failed: " + response.Error);
            onDone(std::nullopt);
            return;
        }
        const Json answer = Json::parse(response.Body, nullptr, false);
        if (!answer.is_object()) {
            Log::Warning("Cloud sign-in: the answer is not readable");
            onDone(std::nullopt);
            return;
        }
        CloudUser user {StringMember(answer, "localId"), StringMember(answer, "displayName"),
            StringMember(answer, "photoUrl")};
        auto token = StringMember(answer, "idToken");
        const double lifetime = SecondsMember(answer, "expiresIn");
        if (user.UserId.empty() || token.empty() || lifetime <= 0.0) {
            Log::Warning("Cloud sign-in: the answer lacks the user, the token or its lifetime");
            onDone(std::nullopt);
            return;
        }
        _userId = user.UserId;
        _idToken = std::move(token);
        _refreshToken = StringMember(answer, "refreshToken");
        ScheduleRenewal(lifetime);
        onDone(std::move(user));
    });
}

void CloudAuth::ScheduleRenewal(double lifetime)
{
    auto& loop = FrameLoop::Current();
    _expiresAt = loop.Now(Clock::Unscaled) + lifetime;
    if (_refreshToken.empty())
        return;
    const double wait = std::max(1.0, std::min(lifetime - RENEW_AHEAD, lifetime / 2.0));
    _renewal.Add(loop.After(wait, Clock::Unscaled, [this] { Renew(); }));
}

void CloudAuth::Renew()
{
    HttpRequest request;
    request.Verb = HttpRequest::Method::Post;
    request.Url = QUrl(QString::fromStdString(_addresses.Refresh));
    request.Body = "grant_type=refresh_token&refresh_token=" + FormValue(_refreshToken);
    request.ContentType = "application/x-www-form-urlencoded";
    request.Timeout = TIMEOUT;
    _renewal.Add(_http.Send(request, [this](const HttpResponse& response) {
        const Json answer = response.Succeeded() ? Json::parse(response.Body, nullptr, false) : Json();
        auto token = answer.is_object() ? StringMember(answer, "id_token") : std::string();
        const double lifetime = answer.is_object() ? SecondsMember(answer, "expires_in") : 0.0;
        const auto user = answer.is_object() ? StringMember(answer, "user_id") : std::string();
        if (token.empty() || lifetime <= 0.0 || (!user.empty() && user != _userId)) {
            Log::Warning("Cloud sign-in: renewing the token failed"
                + (response.Error.empty() ? std::string() : ": " + response.Error));
            _renewal.Add(FrameLoop::Current().After(RENEW_RETRY, Clock::Unscaled, [this] { Renew(); }));
            return;
        }
        _idToken = std::move(token);
        if (auto refresh = StringMember(answer, "refresh_token"); !refresh.empty())
            _refreshToken = std::move(refresh);
        ScheduleRenewal(lifetime);
    }));
}

} // namespace tamzo::Engine

/*
 * Trades the refresh token from the environment for an identity token with one form POST.
 * SignInSilently builds the request, HttpClient carries it, and the answer ends in onDone with
 * either the token or nothing. Configure must supply the client id first, or no request is made.
 */
#include "engine/platform/cloud/GoogleSignIn.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/cloud/HttpClient.h"

#include <QtGlobal>

namespace tamzo::Engine {

GoogleSignIn::GoogleSignIn(HttpClient& http, CloudAddresses addresses)
    : _http(http)
    , _addresses(std::move(addresses))
{ }

Subscription GoogleSignIn::SignInSilently(std::function<void(std::optional<std::string>)> onDone)
{
    const QString refreshToken = qEnvironmentVariable(REFRESH_TOKEN_VARIABLE);
    // The callback runs before this returns, so the caller gets its answer ahead of the empty
    // subscription.
    if (refreshToken.isEmpty() || !IsConfigured() || _addresses.GoogleToken.empty()) {
        onDone(std::nullopt);
        return {};
    }
    // A raw '&', '=' or '+' would be read as form syntax; a token a+b/c travels as a%2Bb%2Fc.
    const QByteArray form = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(refreshToken)
        + "&client_id=" + QUrl::toPercentEncoding(QString::fromStdString(_webClientId));

    HttpRequest request;
    request.Verb = HttpRequest::Method::Post;
    request.Url = QUrl(QString::fromStdString(_addresses.GoogleToken));
    request.Body = form.toStdString();
    request.ContentType = "application/x-www-form-urlencoded";
    request.Timeout = TIMEOUT;
    return _http.Send(request, [this, onDone = std::move(onDone)](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Warning("Google sign-in failed: " + response.Error);
            onDone(std::nullopt);
            return;
        }
        const Json answer = ParseJson(response.Body);
        // Evaluated left to right: the key must exist before it is indexed, and be a string before
        // its text is read.
        if (!answer.is_object() || !answer.contains("id_token") || !answer["id_token"].is_string()
            || answer["id_token"].get_ref<const std::string&>().empty()) {
            Log::Warning("Google sign-in: the answer carries no identity token");
            onDone(std::nullopt);
            return;
        }
        _idToken = answer["id_token"].get<std::string>();
        onDone(_idToken);
    });
}

} // namespace tamzo::Engine

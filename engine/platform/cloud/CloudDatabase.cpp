/*
 * Reads, writes and deletes single text values in a JSON database over HTTP, each addressed by a
 * path of segments. All three operations build their URL in one place, which adds the current
 * sign-in token. Each hands its result to a callback and returns the subscription of the request
 * it sent.
 */
#include "engine/platform/cloud/CloudDatabase.h"

#include "engine/core/Json.h"
#include "engine/platform/cloud/CloudAuth.h"
#include "engine/platform/cloud/HttpClient.h"

namespace tamzo::Engine {

CloudDatabase::CloudDatabase(HttpClient& http, std::string root, const CloudAuth& auth)
    : _http(http)
    , _root(std::move(root))
    , _auth(auth)
{ }

QUrl CloudDatabase::UrlOf(const std::vector<std::string>& path) const
{
    QUrl url(QString::fromStdString(_root));
    // Segments come partly from the identity service (the user id): escaped, none can climb or
    // reach into another node.
    QByteArray encoded = url.path(QUrl::FullyEncoded).toUtf8();
    // Trailing slashes go first so that joining adds exactly one: a root path of "/base/" with
    // segments "users" and "a/b" gives "/base/users/a%2Fb.json".
    while (encoded.endsWith('/'))
        encoded.chop(1);
    for (const auto& segment : path)
        encoded += '/' + QUrl::toPercentEncoding(QString::fromStdString(segment));
    encoded += ".json";
    // The path is already escaped; the default decoded mode would escape its percent signs again,
    // turning "%2F" into "%252F".
    url.setPath(QString::fromLatin1(encoded), QUrl::StrictMode);
    // The token is read anew for each request, so one sent after a renewal carries the new token.
    url.setQuery(
        "auth=" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(_auth.IdToken()))),
        QUrl::StrictMode);
    return url;
}

Subscription CloudDatabase::Get(const std::vector<std::string>& path, double timeout, Clock clock,
    std::function<void(const Value&)> onDone)
{
    HttpRequest request;
    request.Url = UrlOf(path);
    request.Timeout = timeout;
    request.TimeoutClock = clock;
    return _http.Send(request, [onDone = std::move(onDone)](const HttpResponse& response) {
        Value value;
        // Set ahead of the success check, so that a failed read still tells a timeout from other
        // errors.
        value.TimedOut = response.Result == HttpResponse::Outcome::TimedOut;
        if (!response.Succeeded()) {
            value.Error = response.Error;
            onDone(value);
            return;
        }
        const Json stored = ParseJson(response.Body);
        if (stored.is_discarded()) {
            value.Error = "the answer is not JSON";
            onDone(value);
            return;
        }
        // Ok means that the read itself worked. A stored null leaves Text and Error empty, while a
        // number, say, leaves Text empty and sets Error.
        value.Ok = true;
        if (stored.is_string())
            value.Text = stored.get<std::string>();
        else if (!stored.is_null())
            value.Error = "the stored value is not a text";
        onDone(value);
    });
}

Subscription CloudDatabase::Set(const std::vector<std::string>& path, const std::string& text,
    std::function<void(bool, const std::string&)> onDone)
{
    HttpRequest request;
    request.Verb = HttpRequest::Method::Put;
    request.Url = UrlOf(path);
    // The text is sent as a quoted JSON string, the form Get accepts. Invalid UTF-8 is replaced
    // with U+FFFD, where the default handler would throw.
    request.Body = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    request.ContentType = "application/json";
    request.Timeout = WRITE_TIMEOUT;
    return _http.Send(request, [onDone = std::move(onDone)](const HttpResponse& response) {
        onDone(response.Succeeded(), response.Error);
    });
}

Subscription CloudDatabase::Remove(
    const std::vector<std::string>& path, std::function<void(bool, const std::string&)> onDone)
{
    HttpRequest request;
    request.Verb = HttpRequest::Method::Delete;
    request.Url = UrlOf(path);
    request.Timeout = WRITE_TIMEOUT;
    return _http.Send(request, [onDone = std::move(onDone)](const HttpResponse& response) {
        onDone(response.Succeeded(), response.Error);
    });
}

} // namespace tamzo::Engine

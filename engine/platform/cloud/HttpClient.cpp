/*
 * Sends HTTP requests through Qt and turns a reply, a time-out or a broken connection into one
 * HttpResponse. Send checks the address, starts the reply and ties it to a Pending record. The
 * reply's signals and the timer all end in Finish, which lets the first of them win and closes the
 * exchange before the callback runs.
 */
#include "engine/platform/cloud/HttpClient.h"

#include "engine/core/Log.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace tamzo::Engine {

struct HttpClient::Pending
{
    QPointer<QNetworkReply> reply;
    Callback onDone;
    Subscription timeout;
    // Expires with the client, after which Finish drops the callback instead of running it.
    std::weak_ptr<char> clientAlive;
    bool done = false;

    /// Ends the exchange: nothing of the reply is heard afterwards.
    void Close()
    {
        done = true;
        timeout.Dispose();
        if (auto* r = reply.data()) {
            reply = nullptr;
            // The connections go first because abort() emits finished, which would re-enter the
            // exchange. The reply is deleted later, not here, since this may be running inside one
            // of its own signals.
            QObject::disconnect(r, nullptr, nullptr, nullptr);
            r->abort();
            r->deleteLater();
        }
    }
    void Finish(const HttpResponse& response)
    {
        if (done)
            return;
        // Moved to a local so that a handler disposing its own subscription clears the member, not
        // the function being executed.
        auto callback = std::move(onDone);
        Close();
        if (!callback || clientAlive.expired())
            return;
        // Answers run inside Qt's event loop, which no exception may cross.
        try {
            callback(response);
        } catch (const std::exception& error) {
            Log::Error(std::string("HTTP: an answer's handler failed: ") + error.what());
        } catch (...) {
            Log::Error("HTTP: an answer's handler failed");
        }
    }
};

namespace {

HttpResponse Failure(HttpResponse::Outcome outcome, std::string error)
{
    HttpResponse response;
    response.Result = outcome;
    response.Error = std::move(error);
    return response;
}

/// The outcome of a finished reply. Qt's own error strings quote the whole address, query and all,
/// so only the error's name is kept.
HttpResponse ResponseOf(QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status means the server answered, even where Qt also reports an error: a 404 becomes
    // Answered with the error text "HTTP 404".
    if (status.isValid()) {
        HttpResponse response;
        response.Result = HttpResponse::Outcome::Answered;
        response.Status = status.toInt();
        response.Body = reply.readAll().toStdString();
        if (!response.Succeeded())
            response.Error = "HTTP " + std::to_string(response.Status);
        return response;
    }
    // A refused connection, for example, gives ConnectionRefusedError. valueToKey returns null for
    // a value it does not know, hence the fallback text.
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    return Failure(HttpResponse::Outcome::Failed, name ? name : "network error");
}

} // namespace

HttpClient::HttpClient()
    : _network(std::make_unique<QNetworkAccessManager>())
    , _alive(std::make_shared<char>(0))
{
    // Following a redirect would reach an address that IsAllowed never saw. A 302 comes back as an
    // answer instead, one that Succeeded rejects.
    _network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient()
{
    // Replies die with the network manager; none of their callbacks runs from here on.
    _alive.reset();
}

bool HttpClient::IsAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

Subscription HttpClient::Send(const HttpRequest& request, Callback onDone)
{
    if (!IsAllowed(request.Url)) {
        if (onDone)
            onDone(Failure(HttpResponse::Outcome::Refused, "only HTTPS is allowed, or HTTP to this machine"));
        return {};
    }

    QNetworkRequest networkRequest(request.Url);
    if (!request.ContentType.empty())
        networkRequest.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(request.ContentType));
    const QByteArray body = QByteArray::fromStdString(request.Body);

    QNetworkReply* reply = nullptr;
    switch (request.Verb) {
    case HttpRequest::Method::Get:
        reply = _network->get(networkRequest);
        break;
    case HttpRequest::Method::Post:
        reply = _network->post(networkRequest, body);
        break;
    case HttpRequest::Method::Put:
        reply = _network->put(networkRequest, body);
        break;
    case HttpRequest::Method::Delete:
        reply = _network->deleteResource(networkRequest);
        break;
    }

    auto pending = std::make_shared<Pending>();
    pending->reply = reply;
    pending->onDone = std::move(onDone);
    pending->clientAlive = _alive;
    // The finished connection below is the one lasting strong owner. The timer's closure must stay
    // weak: Pending owns that timer, so a strong copy would form a cycle and keep both alive.
    std::weak_ptr<Pending> weak = pending;

    // Checked while the bytes arrive, so an oversized answer is cut off in mid-transfer. Exactly
    // 16777216 bytes still pass; one more fails.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [weak](qint64 received, qint64) {
        if (received <= MAX_BODY)
            return;
        if (auto self = weak.lock())
            self->Finish(Failure(HttpResponse::Outcome::Failed, "the answer is too large"));
    });
    // The connection keeps the exchange alive for as long as the reply exists.
    QObject::connect(reply, &QNetworkReply::finished, reply, [pending] {
        if (auto* r = pending->reply.data())
            pending->Finish(ResponseOf(*r));
    });
    if (request.Timeout > 0.0)
        pending->timeout = FrameLoop::Current().After(request.Timeout, request.TimeoutClock, [weak] {
            if (auto self = weak.lock())
                self->Finish(Failure(HttpResponse::Outcome::TimedOut, "no answer in time"));
        });

    return Subscription([weak] {
        if (auto self = weak.lock()) {
            // Frees what the callback captured right away. Once an answer has been delivered, the
            // record is gone or its reply is null, so Close aborts nothing.
            self->onDone = nullptr;
            self->Close();
        }
    });
}

} // namespace tamzo::Engine

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/cloud/HttpRequest.h"
#include "engine/platform/cloud/HttpResponse.h"

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace tamzo::Engine {

/// Plain HTTP over Qt Network, for the cloud.
///
/// Only HTTPS goes out; plain HTTP is allowed to loopback addresses alone (the tests' own server).
/// Redirects are not followed. Answers arrive on the main thread from Qt's event loop; time-outs run on
/// the frame loop, so tests drive them in simulated time.
class HttpClient
{
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The largest answer taken; a longer one fails.
    static constexpr qint64 MAX_BODY = qint64 {16} * 1024 * 1024;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Whether a request to `url` may be sent: HTTPS, or HTTP to 127.0.0.0/8, ::1 or localhost.
    [[nodiscard]] static bool IsAllowed(const QUrl& url);

    /// Sends `request` and calls `onDone` exactly once with its outcome, unless the returned subscription
    /// is disposed (or the client destroyed) first, which abandons the request. A refused request
    /// answers at once, inside this call.
    [[nodiscard]] Subscription Send(const HttpRequest& request, Callback onDone);

private:
    struct Pending;

    std::unique_ptr<QNetworkAccessManager> _network;
    std::shared_ptr<char> _alive;
};

} // namespace tamzo::Engine

#pragma once

#include "engine/core/FrameLoop.h"

#include <QUrl>

#include <string>

namespace tamzo::Engine {

/// One HTTP request for `HttpClient`.
struct HttpRequest
{
    enum class Method
    {
        Get,
        Post,
        Put,
        Delete
    };

    Method Verb = Method::Get;
    QUrl Url;
    std::string Body;
    std::string ContentType;
    /// Seconds on `TimeoutClock` after which the request is given up; 0 waits for ever.
    double Timeout = 0.0;
    Clock TimeoutClock = Clock::Unscaled;
};

} // namespace tamzo::Engine

#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Lifetime.h"

#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tamzo::Engine {

class CloudAuth;
class HttpClient;

/// The cloud's realtime database over its REST protocol: GET, PUT and DELETE of `<path>.json`, each
/// carrying the signed-in user's token. A stored `null` is no value.
class CloudDatabase
{
public:
    /// Writes and removals give up after this long on the unscaled clock.
    static constexpr double WRITE_TIMEOUT = 30.0;

    /// What a read found.
    struct Value
    {
        bool Ok = false;
        bool TimedOut = false;
        /// The stored text; nothing when the node holds no value (or not a text).
        std::optional<std::string> Text;
        std::string Error;
    };

    CloudDatabase(HttpClient& http, std::string root, const CloudAuth& auth);

    /// Reads the text at `path`, giving up after `timeout` seconds on `clock`.
    [[nodiscard]] Subscription Get(const std::vector<std::string>& path, double timeout, Clock clock,
        std::function<void(const Value&)> onDone);
    /// Stores `text` as the string value at `path`.
    [[nodiscard]] Subscription Set(const std::vector<std::string>& path, const std::string& text,
        std::function<void(bool ok, const std::string& error)> onDone);
    /// Removes the node at `path` and everything below it.
    [[nodiscard]] Subscription Remove(
        const std::vector<std::string>& path, std::function<void(bool ok, const std::string& error)> onDone);

    /// The address of `path`, every segment escaped, with the token in the query.
    [[nodiscard]] QUrl UrlOf(const std::vector<std::string>& path) const;

private:
    HttpClient& _http;
    std::string _root;
    const CloudAuth& _auth;
};

} // namespace tamzo::Engine

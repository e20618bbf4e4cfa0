#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <string>
#include <string_view>

namespace tamzo::Engine {

enum class LogLevel
{
    Info,
    Warning,
    Error
};

/// The console of the game. Warnings and errors go to standard error; every line goes to every sink (the
/// crash journal, a test).
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    /// Adds a sink until the subscription ends.
    [[nodiscard]] static Subscription AddSink(Sink sink);
    /// Silences standard error (sinks still hear everything): for tests that expect errors.
    static void SetQuiet(bool quiet);
};

} // namespace tamzo::Engine

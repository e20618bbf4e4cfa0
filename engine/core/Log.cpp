/*
 * Passes each line to the connected sinks, after printing warnings and errors to standard error
 * unless quiet is set.
 */
#include "engine/core/Log.h"

#include "engine/core/Reactive.h"

#include <cstdio>

namespace tamzo::Engine {

namespace {
struct LogState
{
    Signal<LogLevel, std::string_view> sinks;
    bool quiet = false;
};
LogState& State()
{
    // Built on first use, so logging also works while other static objects are still being
    // constructed.
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}
} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    auto& state = State();
    // The explicit length is needed because a string_view need not end in a null character.
    if (!state.quiet && level != LogLevel::Info)
        std::fprintf(stderr, "doorstep: %s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    state.sinks.Emit(level, line);
}

Subscription Log::AddSink(Sink sink)
{
    return State().sinks.Connect(
        [sink = std::move(sink)](const LogLevel& level, const std::string_view& line) { sink(level, line); });
}

void Log::SetQuiet(bool quiet)
{
    State().quiet = quiet;
}

} // namespace tamzo::Engine

#pragma once

#include <string>

namespace tamzo::Engine {

/// What became of one HTTP exchange.
struct HttpResponse
{
    enum class Outcome
    {
        Answered, // the server answered; see `Status`
        Refused, // never sent: the address is not allowed or not valid
        Failed, // the connection failed or broke, or the answer was too large
        TimedOut // no answer in time
    };

    Outcome Result = Outcome::Failed;
    int Status = 0;
    std::string Body;
    /// Why it failed, fit for a log: it never carries the address's query, where tokens travel.
    std::string Error;

    [[nodiscard]] bool Succeeded() const
    {
        return Result == Outcome::Answered && Status >= 200 && Status < 300;
    }
};

} // namespace tamzo::Engine

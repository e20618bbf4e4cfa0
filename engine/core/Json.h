#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tamzo::Engine {

/// The JSON of saves and content: members keep their written order (it is part of the stored form),
/// and floating-point numbers are single precision, so 0.8 is written as `0.8`.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
    std::uint64_t, float>;

/// Deeper nesting than this is refused: no record or answer of ours comes close, and a hostile text
/// nested thousands deep would otherwise exhaust the stack when its value is destroyed.
constexpr int MAX_JSON_DEPTH = 128;

/// Parses text that comes from outside (a file, a server's answer). Answers a discarded value
/// (`is_discarded()`) when the text is malformed or nested deeper than `maxDepth`; never throws.
template <typename Input> Json ParseJson(Input&& input, int maxDepth = MAX_JSON_DEPTH)
{
    struct TooDeep
    { };
    try {
        return Json::parse(std::forward<Input>(input), [maxDepth](int depth, Json::parse_event_t, Json&) {
            if (depth > maxDepth)
                throw TooDeep {};
            return true;
        });
    } catch (const TooDeep&) {
        return Json(Json::value_t::discarded);
    } catch (const Json::exception&) {
        return Json(Json::value_t::discarded);
    }
}

} // namespace tamzo::Engine

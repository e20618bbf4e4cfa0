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

} // namespace tamzo::Engine

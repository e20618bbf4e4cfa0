#pragma once

#include <string>

namespace tamzo::Engine {

/// The signed-in cloud account as the identity service describes it.
struct CloudUser
{
    std::string UserId;
    std::string DisplayName;
    /// An address of the account's picture, or empty.
    std::string PhotoUrl;
};

} // namespace tamzo::Engine

#pragma once

#include <stdexcept>
#include <string>

namespace tamzo::Save {

/// A stored record that cannot be read: truncated, mistyped or not a record of the expected kind.
/// The message names the member where reading stopped ("Player.Inventory.Storage[2].Count: ...").
class CorruptedRecord : public std::runtime_error
{
public:
    explicit CorruptedRecord(const std::string& message)
        : std::runtime_error(message)
    { }
};

} // namespace tamzo::Save

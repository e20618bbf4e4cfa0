#pragma once

#include <string>
#include <utility>

namespace tamzo::Addons {

/// A configuration asset with a stored identifier, which content tooling writes and nothing changes.
class SerializableAsset
{
public:
    virtual ~SerializableAsset() = default;

    [[nodiscard]] const std::string& Guid() const { return _guid; }

protected:
    SerializableAsset() = default;
    explicit SerializableAsset(std::string guid)
        : _guid(std::move(guid))
    { }

private:
    std::string _guid;
};

} // namespace tamzo::Addons

#pragma once

#include "framework/save/IJsonSerializable.h"

#include <functional>
#include <memory>

namespace tamzo::Save {

/// A record that is stored whole under one name: the user's settings.
///
/// All the save manager knows of it. A record type used with the manager's loaders must be
/// default-constructible: each load makes one blank record only to ask it for `DataTransferType()` and
/// to call `FromDTO()` on it.
class ISaveFile
{
public:
    /// The plain object that is stored as JSON.
    class IDataTransferObject : public IJsonSerializable
    { };
    /// Makes a blank data-transfer object of the record's run-time type, for the JSON reader to fill.
    using DataTransferObjectFactory = std::function<std::shared_ptr<IDataTransferObject>()>;

    virtual ~ISaveFile() = default;

    [[nodiscard]] virtual std::shared_ptr<IDataTransferObject> ToDTO() const = 0;
    /// A new record built from `dto`; the record it is called on serves only as the factory.
    [[nodiscard]] virtual std::shared_ptr<ISaveFile> FromDTO(
        const std::shared_ptr<IDataTransferObject>& dto) const = 0;
    [[nodiscard]] virtual DataTransferObjectFactory DataTransferType() const = 0;
};

} // namespace tamzo::Save

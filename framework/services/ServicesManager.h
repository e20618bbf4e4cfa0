#pragma once

#include "framework/services/IGameServices.h"

#include <memory>

namespace tamzo::GameServices {

/// Owns the process's account service and starts it.
class ServicesManager
{
public:
    /// The composition passes the cloud service; without one the manager holds an offline `DummyServices`.
    explicit ServicesManager(std::shared_ptr<IGameServices> service = nullptr);

    std::shared_ptr<IGameServices> Service;

    /// Starts the service unless it is already up; one that reported false is started again.
    void Initialize();
};

} // namespace tamzo::GameServices

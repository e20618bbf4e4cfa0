#include "framework/services/ServicesManager.h"

#include "framework/services/DummyServices.h"

namespace tamzo::GameServices {

ServicesManager::ServicesManager(std::shared_ptr<IGameServices> service)
    : Service(service ? std::move(service) : std::make_shared<DummyServices>())
{ }

void ServicesManager::Initialize()
{
    if (!Service->Initialization().IsInitialized())
        Service->Initialize();
}

} // namespace tamzo::GameServices

/*
 * Turns a service value into its enumerator's name through Qt's meta-object data, or its number
 * when none matches.
 */
#include "framework/services/IGameServices.h"

#include <QMetaEnum>

namespace tamzo::GameServices {

std::string IGameServices::NameOf(Service service)
{
    const char* key = QMetaEnum::fromType<Service>().valueToKey(static_cast<int>(service));
    return key != nullptr ? std::string(key) : std::to_string(static_cast<int>(service));
}

} // namespace tamzo::GameServices

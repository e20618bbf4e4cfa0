/*
 * Keeps weak references to scene objects in registration order and searches them newest first,
 * from this container up through its parents.
 */
#include "engine/scene/Container.h"

#include <algorithm>

namespace tamzo::Engine {

void Container::RegisterObject(QObject* object)
{
    if (object == nullptr)
        return;
    // Registering an object again moves it to the end, so it becomes the newest match.
    std::erase_if(_objects, [object](const QPointer<QObject>& known) { return known == object; });
    _objects.emplace_back(object);
}

QObject* Container::ResolveObject(const QMetaObject& type) const
{
    for (const auto* container = this; container != nullptr; container = container->_parent) {
        for (auto it = container->_objects.rbegin(); it != container->_objects.rend(); ++it) {
            if (*it && (*it)->metaObject()->inherits(&type))
                return it->data();
        }
    }
    return nullptr;
}

} // namespace tamzo::Engine

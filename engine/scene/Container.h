#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tamzo::Engine {

/// What a scope offers for injection: scene objects, found by their class or any class they derive from,
/// and shared plain instances (a slot, the settings), found by their exact type. A lookup that finds
/// nothing here asks the parent container.
class Container
{
public:
    explicit Container(Container* parent = nullptr)
        : _parent(parent)
    { }
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    void SetParent(Container* parent) { _parent = parent; }

    /// Offers `object` under its class and every base class; a later registration of the same class wins.
    void RegisterObject(QObject* object);
    template <typename T> void RegisterInstance(std::shared_ptr<T> instance)
    {
        _instances[std::type_index(typeid(T))] = std::move(instance);
    }

    /// The newest registered object that is a `type`, here or in a parent; null when there is none.
    [[nodiscard]] QObject* ResolveObject(const QMetaObject& type) const;
    template <typename T> [[nodiscard]] T* Resolve() const
    {
        return static_cast<T*>(ResolveObject(T::staticMetaObject));
    }
    template <typename T> [[nodiscard]] std::shared_ptr<T> ResolveShared() const
    {
        for (const auto* container = this; container != nullptr; container = container->_parent) {
            const auto it = container->_instances.find(std::type_index(typeid(T)));
            if (it != container->_instances.end())
                return std::static_pointer_cast<T>(it->second);
        }
        return nullptr;
    }

private:
    Container* _parent;
    std::vector<QPointer<QObject>> _objects;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
};

} // namespace tamzo::Engine

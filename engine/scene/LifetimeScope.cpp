/*
 * Gives a part of the scene tree its own container and starts the components in it. Components
 * enlist while the scene is being built and wait; once the scope completes, it links its container
 * to the outer scope's or the root, registers its objects and starts those waiting. An inner scope
 * that completes before its outer one waits in the outer's list.
 */
#include "engine/scene/LifetimeScope.h"

#include "engine/scene/ComponentBase.h"

#include <algorithm>

namespace tamzo::Engine {

namespace {
// Prefers the visual parent, since an item can be shown under another item than the one that owns
// it. The object must not be null.
const QObject* Up(const QObject* object)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(object); item != nullptr && item->parentItem())
        return item->parentItem();
    return object->parent();
}
} // namespace

namespace {
Container*& RootContainer()
{
    static Container* root = nullptr;
    return root;
}
} // namespace

// An outermost scope reads the root once, in componentComplete, so a root set later does not reach
// it.
void LifetimeScope::SetRoot(Container* root)
{
    RootContainer() = root;
}

Container* LifetimeScope::Root()
{
    return RootContainer();
}

LifetimeScope::LifetimeScope(QQuickItem* parent)
    : QQuickItem(parent)
{ }

LifetimeScope::~LifetimeScope() = default;

LifetimeScope* LifetimeScope::Find(const QObject* object)
{
    // Starts above the object, so a scope asking for itself finds its outer scope.
    for (const QObject* up = object != nullptr ? Up(object) : nullptr; up != nullptr; up = Up(up)) {
        if (auto* scope = qobject_cast<LifetimeScope*>(const_cast<QObject*>(up)))
            return scope;
    }
    return nullptr;
}

void LifetimeScope::Enlist(ComponentBase* component, QObject* self)
{
    if (_started) {
        component->StartIn(&_container);
        return;
    }
    _waiting.push_back({self, component, nullptr});
}

void LifetimeScope::componentComplete()
{
    QQuickItem::componentComplete();
    auto* outer = Find(this);
    _container.SetParent(outer != nullptr ? &outer->GetContainer() : Root());
    // An inner scope starts after the outer one has registered what it offers, in its place among the
    // outer scope's components.
    if (outer != nullptr && !outer->IsStarted())
        outer->_waiting.push_back({this, nullptr, this});
    else
        StartScope();
}

void LifetimeScope::StartScope()
{
    // Registering and configuring come before any start, so a component can be given another that
    // stands later in the list.
    for (auto* object : _components)
        _container.RegisterObject(object);
    Configure(_container);
    // Set before the loop: a component enlisted while others start is started at once, not added
    // to a list that has already been taken.
    _started = true;
    // A scene completes its objects last to first; start them first to last.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    std::reverse(waiting.begin(), waiting.end());
    for (auto& entry : waiting) {
        if (!entry.self)
            continue;
        if (entry.scope != nullptr)
            entry.scope->StartScope();
        else
            entry.component->StartIn(&_container);
    }
}

QQmlListProperty<QObject> LifetimeScope::Components()
{
    return QQmlListProperty<QObject>(
        this, nullptr, &AppendComponent, &CountComponents, &ComponentAt, &ClearComponents);
}

void LifetimeScope::AppendComponent(QQmlListProperty<QObject>* list, QObject* object)
{
    auto* scope = static_cast<LifetimeScope*>(list->object);
    scope->_components.push_back(object);
    // Before the start StartScope registers the whole list; afterwards each addition must be
    // registered here.
    if (scope->_started)
        scope->_container.RegisterObject(object);
}

void LifetimeScope::ClearComponents(QQmlListProperty<QObject>* list)
{
    static_cast<LifetimeScope*>(list->object)->_components.clear();
}

qsizetype LifetimeScope::CountComponents(QQmlListProperty<QObject>* list)
{
    return static_cast<qsizetype>(static_cast<LifetimeScope*>(list->object)->_components.size());
}

QObject* LifetimeScope::ComponentAt(QQmlListProperty<QObject>* list, qsizetype index)
{
    return static_cast<LifetimeScope*>(list->object)->_components.at(static_cast<std::size_t>(index));
}

} // namespace tamzo::Engine

/*
 * Hands out items built from one prefab and takes them back hidden, so a new item is built only
 * for preloading or when no parked one is left. Spawn moves an item from the parked list to the
 * active one, and Despawn sends it back through Park. A third list remembers what Make built, for
 * the destructor. The lists hold weak pointers, because an item belongs to its QObject parent and
 * can be destroyed with it; Spawn and Active pass over the null entries this leaves.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/SceneLog.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace tamzo::Engine {

ObjectPool::ObjectPool(QObject* parent)
    : QObject(parent)
{ }

ObjectPool::~ObjectPool()
{
    // Items with a QObject parent are left to that parent. Those parented to the pool itself are
    // deleted by the QObject destructor, which runs after this body.
    for (auto& item : _owned) {
        if (item && item->parent() == nullptr)
            delete item.data();
    }
}

QQuickItem* ObjectPool::Make(QQuickItem* parent)
{
    if (_prefab == nullptr || !_prefab->isReady()) {
        SceneLog::Fault(this,
            QStringLiteral("%1 cannot make an item: its prefab is %2")
                .arg(SceneLog::Describe(this),
                    _prefab == nullptr ? QStringLiteral("missing") : _prefab->errorString().trimmed()));
        return nullptr;
    }
    QQmlContext* context = qmlContext(this);
    if (context == nullptr)
        context = _prefab->creationContext();
    QObject* object = _prefab->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        SceneLog::Fault(
            this, QStringLiteral("%1: its prefab does not make an item").arg(SceneLog::Describe(this)));
        return nullptr;
    }
    // Parented before completion, so the components inside find their scope when they start.
    QQuickItem* home = parent != nullptr ? parent : _parking.data();
    item->setParentItem(home);
    item->setParent(home != nullptr ? static_cast<QObject*>(home) : this);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    _prefab->completeCreate();
    _owned.emplace_back(item);
    return item;
}

void ObjectPool::Preload()
{
    // Set before the loop, so a prefab that fails is not preloaded again at every Spawn.
    _preloaded = true;
    // Active items count towards the target: with a preload of 5, 2 active and 1 parked, a call
    // makes 2 more.
    while (static_cast<int>(_parked.size() + _active.size()) < _preload) {
        auto* item = Make(_parking);
        if (item == nullptr)
            return;
        Park(item);
    }
}

QQuickItem* ObjectPool::Spawn(QQuickItem* parent)
{
    if (!_preloaded)
        Preload();
    QQuickItem* item = nullptr;
    // The item parked last is reused first; entries whose item was destroyed are dropped on the
    // way.
    while (!_parked.empty() && item == nullptr) {
        item = _parked.back().data();
        _parked.pop_back();
    }
    if (item == nullptr) {
        item = Make(parent);
        if (item == nullptr)
            return nullptr;
    } else if (parent != nullptr) {
        item->setParentItem(parent);
        item->setParent(parent);
    }
    item->setVisible(true);
    _active.emplace_back(item);
    emit countChanged();
    return item;
}

void ObjectPool::Park(QQuickItem* item)
{
    item->setVisible(false);
    if (_parking) {
        item->setParentItem(_parking);
        item->setParent(_parking);
    }
    _parked.emplace_back(item);
}

void ObjectPool::Despawn(QQuickItem* item)
{
    const auto it = std::find_if(_active.begin(), _active.end(), [item](const auto& p) { return p == item; });
    // A second Despawn of the same item finds no active entry and does nothing. The null check is
    // needed because a null argument would match the entry of a destroyed item.
    if (item == nullptr || it == _active.end())
        return;
    _active.erase(it);
    Park(item);
    emit countChanged();
}

void ObjectPool::DespawnAll()
{
    // Active returns a separate list, which stays intact while Despawn erases from _active.
    for (const auto& item : Active())
        Despawn(item);
}

int ObjectPool::ActiveCount() const
{
    return static_cast<int>(
        std::count_if(_active.begin(), _active.end(), [](const auto& p) { return !p.isNull(); }));
}

std::vector<QQuickItem*> ObjectPool::Active() const
{
    std::vector<QQuickItem*> items;
    for (const auto& item : _active) {
        if (item)
            items.push_back(item.data());
    }
    return items;
}

} // namespace tamzo::Engine

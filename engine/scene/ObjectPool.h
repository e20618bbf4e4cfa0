#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::Engine {

/// Items made once from a prefab and reused: list rows, item tiles, trash piles, falling coins.
///
/// `Spawn` hands out a parked item (or makes one), shown under the given parent; `Despawn` hides it and
/// parks it again. An item keeps its components and their state between uses: the user resets what it
/// needs when it spawns one. Items are made in the pool's own scene context, so the components in them
/// are injected from the pool's scope.
class ObjectPool : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* prefab MEMBER _prefab REQUIRED)
    /// Where parked items wait, hidden. Without it they keep their last parent and are only hidden.
    Q_PROPERTY(QQuickItem* parking MEMBER _parking)
    /// Items made ahead when the pool is first used or `Preload` is called.
    Q_PROPERTY(int preload MEMBER _preload)
    Q_PROPERTY(int activeCount READ ActiveCount NOTIFY countChanged)

public:
    explicit ObjectPool(QObject* parent = nullptr);
    ~ObjectPool() override;

    Q_INVOKABLE QQuickItem* Spawn(QQuickItem* parent);
    Q_INVOKABLE void Despawn(QQuickItem* item);
    Q_INVOKABLE void Preload();
    Q_INVOKABLE void DespawnAll();

    template <typename T> T* Spawn(QQuickItem* parent) { return qobject_cast<T*>(Spawn(parent)); }

    [[nodiscard]] int ActiveCount() const;
    [[nodiscard]] int ParkedCount() const { return static_cast<int>(_parked.size()); }
    [[nodiscard]] std::vector<QQuickItem*> Active() const;

signals:
    void countChanged();

private:
    QQuickItem* Make(QQuickItem* parent);
    void Park(QQuickItem* item);

    QQmlComponent* _prefab = nullptr;
    QPointer<QQuickItem> _parking;
    int _preload = 0;
    bool _preloaded = false;
    std::vector<QPointer<QQuickItem>> _parked;
    std::vector<QPointer<QQuickItem>> _active;
    std::vector<QPointer<QQuickItem>> _owned;
};

} // namespace tamzo::Engine

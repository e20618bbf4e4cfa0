#pragma once

#include "engine/scene/Container.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::Engine {

class ComponentBase;

/// A scene's composition scope: the objects and instances it registers are injected, by type, into every
/// component below it before that component starts. A scope inside another scope sees what the outer
/// one registers (the game scene sees the global services).
///
/// The scope starts the components below it once the whole scene is made, in the order they appear in
/// the scene; a component made later (a loaded scene, a row from a pool) starts as soon as it is made.
class LifetimeScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Scene objects offered for injection, each under its class and its base classes.
    Q_PROPERTY(QQmlListProperty<QObject> components READ Components)

public:
    explicit LifetimeScope(QQuickItem* parent = nullptr);
    ~LifetimeScope() override;

    Container& GetContainer() { return _container; }
    [[nodiscard]] bool IsStarted() const { return _started; }

    /// The nearest scope above `object` in the scene (not `object` itself).
    static LifetimeScope* Find(const QObject* object);

    /// What the program registers before any scene is made (its managers): the parent of every scope
    /// that has no scope above it. Null for none.
    static void SetRoot(Container* root);
    static Container* Root();

    /// Starts `component` with this scope's container, now when the scope has started, else with the rest.
    void Enlist(ComponentBase* component, QObject* self);

    QQmlListProperty<QObject> Components();

protected:
    /// Registers what the scope makes in code (managers, the active slot); runs before any component starts.
    virtual void Configure(Container& container) { (void)container; }
    void componentComplete() override;

private:
    static void AppendComponent(QQmlListProperty<QObject>* list, QObject* object);
    void StartScope();
    static void ClearComponents(QQmlListProperty<QObject>* list);
    static qsizetype CountComponents(QQmlListProperty<QObject>* list);
    static QObject* ComponentAt(QQmlListProperty<QObject>* list, qsizetype index);

    Container _container;
    std::vector<QObject*> _components;
    /// Components and inner scopes made before this scope started, in the order they completed.
    struct Waiting
    {
        QPointer<QObject> self;
        ComponentBase* component;
        LifetimeScope* scope;
    };
    std::vector<Waiting> _waiting;
    bool _started = false;
};

} // namespace tamzo::Engine

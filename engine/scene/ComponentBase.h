#pragma once

#include "engine/core/Lifetime.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <vector>

namespace tamzo::Engine {

class Container;

/// What every scene component shares, whether it draws (`Widget`) or not (`Behaviour`).
///
/// A component is made by its scene, then woken (`Awake`, its authored values all set), then started by
/// its scope (`Start`, its injected fields resolved), and from then on told when it becomes active or
/// inactive (`OnEnable`, `OnDisable`), which is when the item that carries it is shown or hidden in the
/// hierarchy. Its lifetime owns every subscription, timer and task it makes, and ends with it.
class ComponentBase
{
public:
    ComponentBase() = default;
    virtual ~ComponentBase() = default;
    ComponentBase(const ComponentBase&) = delete;
    ComponentBase& operator=(const ComponentBase&) = delete;

    Lifetime& GetLifetime() { return _lifetime; }

    [[nodiscard]] bool IsStarted() const { return _started; }
    /// Whether the item carrying this component is shown, its parents included. Without one: true.
    [[nodiscard]] bool IsActiveInHierarchy() const;
    /// The item this component sits on: itself for a widget, the nearest item above it for a behaviour.
    [[nodiscard]] QQuickItem* HostItem() const { return _host; }

    /// Resolves the injected fields from `container` (none: nothing to resolve) and starts the component.
    /// Answers false, naming each missing field, when something to inject is not registered; the
    /// component then stays unstarted. Scopes call this; so do tests of components made in code.
    bool StartIn(const Container* container);

    /// A field that the scope fills by type before the component starts (`Inject<T>`).
    class InjectedField
    {
    public:
        InjectedField(ComponentBase* owner, const char* name);
        virtual ~InjectedField() = default;
        InjectedField(const InjectedField&) = delete;
        InjectedField& operator=(const InjectedField&) = delete;
        [[nodiscard]] const char* Name() const { return _name; }
        [[nodiscard]] virtual bool IsSet() const = 0;
        virtual bool ResolveFrom(const Container& container) = 0;
        [[nodiscard]] virtual const char* TypeName() const = 0;

    private:
        const char* _name;
    };

protected:
    virtual void Awake() { }
    virtual void Start() { }
    virtual void OnEnable() { }
    virtual void OnDisable() { }
    /// The scene object that this component is.
    virtual QObject* Self() = 0;

    /// Does `work` at once when the component is started and active, or else the next time it becomes
    /// so; a later call made while waiting replaces the earlier one. For what only a shown view needs,
    /// such as the rows of a list on a page the player has not opened.
    void WhenShown(std::function<void()> work);
    /// Whether work given to `WhenShown` waits for the component to show.
    [[nodiscard]] bool IsWaitingToShow() const { return static_cast<bool>(_whenShown); }

    /// Called once the scene has set every authored value: wakes the component and hands it to its scope.
    void CompleteCreation();

private:
    [[nodiscard]] bool IsInWindow() const;
    void WakeUp();
    void UpdateActive();

    Lifetime _lifetime;
    std::vector<InjectedField*> _injected;
    QPointer<QQuickItem> _host;
    std::function<void()> _whenShown;
    bool _awake = false;
    bool _started = false;
    bool _enabled = false;
};

} // namespace tamzo::Engine

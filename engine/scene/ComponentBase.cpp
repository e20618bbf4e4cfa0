/*
 * Takes a component through waking, starting and changes of visibility. CompleteCreation wakes it
 * and then enlists it in the scope it finds, or starts it directly when there is none. Waking and
 * starting each happen once, guarded by flags, while UpdateActive follows the host item and
 * reports only real changes.
 */
#include "engine/scene/ComponentBase.h"

#include "engine/scene/Container.h"
#include "engine/scene/LifetimeScope.h"
#include "engine/scene/SceneLog.h"

#include <utility>

namespace tamzo::Engine {

ComponentBase::InjectedField::InjectedField(ComponentBase* owner, const char* name)
    : _name(name)
{
    // The owner keeps a raw pointer, so the field must live as long as the component it belongs
    // to.
    owner->_injected.push_back(this);
}

bool ComponentBase::IsActiveInHierarchy() const
{
    return _host.isNull() || _host->isVisible();
}

bool ComponentBase::IsInWindow() const
{
    // An item taken out of the window counts as shown, as a closing scene's are: it shows nothing.
    return _host.isNull() || _host->window() != nullptr;
}

void ComponentBase::CompleteCreation()
{
    WakeUp();
    QObject* self = Self();
    if (auto* scope = LifetimeScope::Find(self))
        scope->Enlist(this, self);
    else
        StartIn(nullptr);
}

void ComponentBase::WakeUp()
{
    if (_awake)
        return;
    _awake = true;
    QObject* self = Self();
    // The search starts at the component itself, so a widget is its own host. With no item found,
    // the component counts as active.
    for (QObject* up = self; up != nullptr; up = up->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(up)) {
            _host = item;
            break;
        }
    }
    // Using self as the context ends this connection when the component is destroyed.
    if (_host)
        QObject::connect(_host, &QQuickItem::visibleChanged, self, [this] { UpdateActive(); });
    Awake();
}

bool ComponentBase::StartIn(const Container* container)
{
    if (_started)
        return true;
    WakeUp();
    bool complete = true;
    for (auto* field : _injected) {
        // A field set by hand (a test, a component made in code) needs no scope.
        if (field->IsSet() || (container != nullptr && field->ResolveFrom(*container)))
            continue;
        SceneLog::Fault(Self(),
            QStringLiteral("%1 has nothing to inject into '%2': no %3 is registered in its scope")
                .arg(SceneLog::Describe(Self()), QString::fromLatin1(field->Name()),
                    QString::fromLatin1(field->TypeName())));
        // The loop goes on, so one attempt reports every missing field. _started stays false,
        // which lets StartIn be tried again.
        complete = false;
    }
    if (!complete)
        return false;
    // Set before Start so that WhenShown called from there can run its work at once, and a nested
    // StartIn returns immediately.
    _started = true;
    Start();
    UpdateActive();
    return true;
}

void ComponentBase::UpdateActive()
{
    if (!_started)
        return;
    const bool active = IsActiveInHierarchy();
    // _enabled begins false, so a component that starts hidden gets no OnDisable.
    if (active == _enabled)
        return;
    _enabled = active;
    if (active) {
        // Waiting work runs before OnEnable, and the slot is emptied first so that it runs once.
        // Outside a window it keeps waiting for a later activation.
        if (_whenShown && IsInWindow())
            std::exchange(_whenShown, nullptr)();
        OnEnable();
    } else {
        OnDisable();
    }
}

void ComponentBase::WhenShown(std::function<void()> work)
{
    if (_started && IsActiveInHierarchy() && IsInWindow()) {
        _whenShown = nullptr;
        work();
    } else {
        _whenShown = std::move(work);
    }
}

} // namespace tamzo::Engine

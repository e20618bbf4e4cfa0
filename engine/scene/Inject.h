#pragma once

#include "engine/scene/ComponentBase.h"
#include "engine/scene/Container.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <type_traits>

namespace tamzo::Engine {

/// A field that the component's scope fills by type before the component starts:
/// `Inject<ConfirmAction> _confirmAction {this, "confirmAction"};`
///
/// Scene objects are held weakly (a global service outlives scenes, a scene object may go first) and read
/// as null once gone; plain instances are shared.
template <typename T> class Inject final : public ComponentBase::InjectedField
{
    static constexpr bool IsObject = std::is_base_of_v<QObject, T>;
    using Storage = std::conditional_t<IsObject, QPointer<T>, std::shared_ptr<T>>;

public:
    Inject(ComponentBase* owner, const char* name)
        : InjectedField(owner, name)
    { }

    [[nodiscard]] T* get() const
    {
        if constexpr (IsObject)
            return _value.data();
        else
            return _value.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// The shared instance itself, for plain types.
    [[nodiscard]] const Storage& Shared() const { return _value; }

    /// Sets the field by hand: for tests and for components made in code.
    void Set(Storage value) { _value = std::move(value); }

    [[nodiscard]] bool IsSet() const override { return get() != nullptr; }
    bool ResolveFrom(const Container& container) override
    {
        if constexpr (IsObject)
            _value = container.Resolve<T>();
        else
            _value = container.ResolveShared<T>();
        return get() != nullptr;
    }
    [[nodiscard]] const char* TypeName() const override
    {
        if constexpr (IsObject)
            return T::staticMetaObject.className();
        else
            return typeid(T).name();
    }

private:
    Storage _value {};
};

} // namespace tamzo::Engine

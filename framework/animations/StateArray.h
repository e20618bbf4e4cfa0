#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

#include <memory>

namespace tamzo::Animations {

/// The states of a pattern. Patterns that copy one another share the very same array, so a state
/// changed through one is seen by all.
template <typename T> class StateArray
{
public:
    using Items = QList<QPointer<T>>;

    [[nodiscard]] const std::shared_ptr<Items>& Shared() const { return _items; }
    void Share(const StateArray& other) { _items = other._items; }

    [[nodiscard]] int Count() const { return static_cast<int>(_items->size()); }
    /// The state at `index`; null past the end or when it is gone.
    [[nodiscard]] T* At(int index) const
    {
        return index >= 0 && index < Count() ? (*_items)[index].data() : nullptr;
    }

    QQmlListProperty<T> Property(QObject* owner)
    {
        return QQmlListProperty<T>(owner, this, &Append, &CountOf, &AtOf, &Clear);
    }

private:
    static StateArray* Of(QQmlListProperty<T>* list) { return static_cast<StateArray*>(list->data); }
    static void Append(QQmlListProperty<T>* list, T* state) { Of(list)->_items->append(state); }
    static qsizetype CountOf(QQmlListProperty<T>* list) { return Of(list)->_items->size(); }
    static T* AtOf(QQmlListProperty<T>* list, qsizetype index) { return Of(list)->_items->at(index).data(); }
    static void Clear(QQmlListProperty<T>* list) { Of(list)->_items->clear(); }

    std::shared_ptr<Items> _items = std::make_shared<Items>();
};

} // namespace tamzo::Animations

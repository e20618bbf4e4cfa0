/*
 * Moves a category's page and button between the visible containers and the hidden one, and
 * scrolls to the page on a click. Setup has to run before SetActive, which uses the containers it
 * stores. The order given to SetOrder is both the sibling index and the page number for the pager.
 */
#include "game/activities/districts/CategorysControllerCategory.h"

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
/// Moves `item` to `index` among its siblings (clamped); the layout that holds it follows child order.
void SetSiblingIndex(QQuickItem* item, int index)
{
    if (item == nullptr || item->parentItem() == nullptr)
        return;
    auto siblings = item->parentItem()->childItems();
    // The index counts the other siblings only: moving A to 2 in A B C D leaves B C D, so A goes
    // before D and ends as B C A D.
    siblings.removeOne(item);
    if (siblings.isEmpty())
        return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    if (index < siblings.size())
        item->stackBefore(siblings[index]);
    else
        item->stackAfter(siblings.last());
}
} // namespace

CategorysControllerCategory::CategorysControllerCategory(QQuickItem* main, UI::UIIconButton* button)
    : _main(main)
    , _button(button)
{ }

CategorysControllerCategory::~CategorysControllerCategory()
{
    // The connection belongs to the button, which may outlive this object, and its handler holds a
    // plain `this`.
    QObject::disconnect(_click);
}

void CategorysControllerCategory::Setup(
    QQuickItem* unactive, QQuickItem* main, QQuickItem* downUI, UI::ScrollSnap* scrollSnap)
{
    _unactiveContainer = unactive;
    _mainContainer = main;
    _downUIContainer = downUI;
    _scrollSnap = scrollSnap;
    QObject::disconnect(_click);
    if (_button && _button->EventTrigger)
        _click = QObject::connect(_button->EventTrigger, &UI::ButtonEventTrigger::pointerClickEvent, _button,
            [this] { GoToPanel(); });
}

void CategorysControllerCategory::SetActive(bool state)
{
    if (_main)
        _main->setParentItem(state ? _mainContainer : _unactiveContainer);
    if (auto* button = ButtonItem())
        button->setParentItem(state ? _downUIContainer : _unactiveContainer);
}

void CategorysControllerCategory::SetOrder(int order)
{
    _order = order;
    SetSiblingIndex(_main, order);
    SetSiblingIndex(ButtonItem(), order);
}

QQuickItem* CategorysControllerCategory::ButtonItem() const
{
    return _button ? _button->HostItem() : nullptr;
}

void CategorysControllerCategory::GoToPanel()
{
    // The order is read at the click, so a later SetOrder needs no new connection.
    if (_scrollSnap)
        _scrollSnap->ChangePage(_order);
}

} // namespace tamzo::Gameplay

#pragma once

#include "framework/ui/ScrollSnap.h"
#include "game/ui/widgets/UIIconButton.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::Gameplay {

/// One category of the main screen (`CategorysController::Category`): its page among the main panels
/// and its button in the bottom bar, which scrolls to the page. The button moves with the item it sits on.
class CategorysControllerCategory
{
public:
    CategorysControllerCategory(QQuickItem* main, UI::UIIconButton* button);
    ~CategorysControllerCategory();
    CategorysControllerCategory(const CategorysControllerCategory&) = delete;
    CategorysControllerCategory& operator=(const CategorysControllerCategory&) = delete;

    /// Keeps the containers and the pager, and lets the button scroll to the page.
    void Setup(QQuickItem* unactive, QQuickItem* main, QQuickItem* downUI, UI::ScrollSnap* scrollSnap);
    /// Puts the page among the main panels and the button into the bottom bar, or both away.
    void SetActive(bool state);
    /// The page's place among the main panels; the page and the button both move to that sibling index.
    void SetOrder(int order);

    [[nodiscard]] QQuickItem* Main() const { return _main; }
    [[nodiscard]] UI::UIIconButton* Button() const { return _button; }
    [[nodiscard]] int Order() const { return _order; }

private:
    void GoToPanel();
    [[nodiscard]] QQuickItem* ButtonItem() const;

    int _order = 0;
    QPointer<QQuickItem> _unactiveContainer;
    QPointer<QQuickItem> _mainContainer;
    QPointer<QQuickItem> _downUIContainer;
    QPointer<UI::ScrollSnap> _scrollSnap;
    QPointer<QQuickItem> _main;
    QPointer<UI::UIIconButton> _button;
    QMetaObject::Connection _click;
};

} // namespace tamzo::Gameplay

/*
 * Settles a flickable on whole pages. A drag's start fixes the page it is measured from, its end
 * picks that page or a neighbour, and `GoToPanel` clamps the choice and tweens `contentX` there.
 * The current page, the page count and the flickable's width together give the resting position,
 * so a change of pages or of width places the content again without a glide.
 */
#include "game/activities/districts/ScrollSnap.h"

#include "engine/core/Tween.h"
#include "engine/scene/SceneLog.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace tamzo::Gameplay {

ScrollSnap::ScrollSnap(QObject* parent)
    : Behaviour(parent)
{ }

void ScrollSnap::SetFlickable(QQuickItem* flickable)
{
    if (_flickable)
        _flickable->disconnect(this);
    _flickable = flickable;
    if (!_flickable)
        return;
    // The signals are connected by name because the item is held as a plain `QQuickItem`; a wrong
    // type therefore shows up at run time, as a failed connection.
    const bool connected = connect(_flickable, SIGNAL(dragStarted()), this, SLOT(OnDragStarted()))
        && connect(_flickable, SIGNAL(dragEnded()), this, SLOT(OnDragEnded()));
    if (!connected)
        Engine::SceneLog::Fault(
            this, Engine::SceneLog::Describe(this) + QStringLiteral(": 'flickable' is no Flickable"));
    connect(_flickable, &QQuickItem::widthChanged, this, &ScrollSnap::OnWidthChanged);
    emit pageWidthChanged();
}

qreal ScrollSnap::ContentX() const
{
    return _flickable ? _flickable->property("contentX").toReal() : 0.0;
}

void ScrollSnap::SetContentX(qreal x)
{
    if (_flickable)
        _flickable->setProperty("contentX", x);
}

QQuickItem* ScrollSnap::CurrentItem() const
{
    if (!_content)
        return nullptr;
    int index = 0;
    for (auto* child : _content->childItems()) {
        if (!child->isVisible())
            continue;
        if (index++ == _currentPage)
            return child;
    }
    return nullptr;
}

int ScrollSnap::Clamp(int page) const
{
    // The inner `max` keeps the upper bound from falling to -1 when there are no pages, as
    // `std::clamp` needs bounds in order; the result is then 0.
    return std::clamp(page, 0, std::max(0, _pageCount - 1));
}

void ScrollSnap::SetCurrentPage(int page)
{
    if (page == _currentPage)
        return;
    _currentPage = page;
    emit currentPageChanged();
}

void ScrollSnap::Rebuild()
{
    int count = 0;
    if (_content) {
        for (auto* child : _content->childItems())
            count += child->isVisible() ? 1 : 0;
    }
    if (count != _pageCount) {
        _pageCount = count;
        emit pagesChanged();
    }
    SetCurrentPage(Clamp(_currentPage));
    // The page at the same index may be another one now.
    emit currentPageChanged();
    _glide = {};
    SetContentX(_currentPage * PageWidth());
}

void ScrollSnap::GoToPanel(int index)
{
    const int target = Clamp(index);
    SetCurrentPage(target);
    if (!_flickable)
        return;
    // Stops the flickable's own movement, which would otherwise write `contentX` against the
    // glide.
    QMetaObject::invokeMethod(_flickable, "cancelFlick");
    const qreal from = ContentX();
    const qreal to = target * PageWidth();
    // The tween's callback may run after this object is gone, so it holds a guarded pointer.
    QPointer<ScrollSnap> self(this);
    _glide = Engine::Tween(
        GLIDE_SECONDS, Engine::Ease::OutCubic,
        [self, from, to](float t) {
            if (self)
                self->SetContentX(from + (to - from) * t);
        },
        Engine::Clock::Unscaled);
}

void ScrollSnap::OnDragStarted()
{
    _glide = {};
    const qreal width = PageWidth();
    // Takes the page nearest to the actual position, as a glide may have been cut short: at width
    // 400, a `contentX` of 620 gives 1.55 and so page 2.
    _dragStartPage = width > 0.0 ? Clamp(static_cast<int>(std::lround(ContentX() / width))) : 0;
}

void ScrollSnap::OnDragEnded()
{
    const qreal width = PageWidth();
    if (width <= 0.0)
        return;
    // At width 400 a drag must pass 80: an offset of 100 turns to the next page, while 50 at low
    // speed returns to the start page. A target beyond either end is left to `GoToPanel` to clamp.
    const qreal offset = ContentX() - _dragStartPage * width;
    const qreal velocity = _flickable->property("horizontalVelocity").toReal();
    int target = _dragStartPage;
    if (offset > width * TURN_SHARE || velocity > TURN_VELOCITY)
        target = _dragStartPage + 1;
    else if (offset < -width * TURN_SHARE || velocity < -TURN_VELOCITY)
        target = _dragStartPage - 1;
    GoToPanel(target);
}

void ScrollSnap::OnWidthChanged()
{
    emit pageWidthChanged();
    _glide = {};
    // The position is in pixels, so page 2 moves from 800 to 1000 when the width grows from 400 to
    // 500.
    SetContentX(_currentPage * PageWidth());
}

} // namespace tamzo::Gameplay

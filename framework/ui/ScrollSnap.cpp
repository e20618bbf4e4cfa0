#include "framework/ui/ScrollSnap.h"

#include "engine/core/Tween.h"
#include "engine/scene/SceneLog.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace tamzo::UI {

ScrollSnap::ScrollSnap(QObject* parent)
    : Behaviour(parent)
{ }

ScrollSnap::~ScrollSnap() = default;

void ScrollSnap::SetFlickable(QQuickItem* flickable)
{
    if (flickable == _flickable)
        return;
    if (_flickable)
        _flickable->disconnect(this);
    _glide.Stop();
    _flickable = flickable;
    if (_flickable) {
        const bool connected = connect(_flickable, SIGNAL(dragStarted()), this, SLOT(OnDragStarted()))
            && connect(_flickable, SIGNAL(dragEnded()), this, SLOT(OnDragEnded()))
            && connect(_flickable, SIGNAL(contentWidthChanged()), this, SIGNAL(pageCountChanged()))
            && connect(_flickable, SIGNAL(contentHeightChanged()), this, SIGNAL(pageCountChanged()));
        if (!connected)
            Engine::SceneLog::Fault(
                this, Engine::SceneLog::Describe(this) + QStringLiteral(": 'flickable' is no Flickable"));
        connect(_flickable, &QQuickItem::widthChanged, this, &ScrollSnap::OnResized);
        connect(_flickable, &QQuickItem::heightChanged, this, &ScrollSnap::OnResized);
        _glide.BindTo(_flickable);
    }
    emit changed();
    emit pageCountChanged();
}

double ScrollSnap::PageLength() const
{
    if (!_flickable)
        return 0.0;
    return _horizontal ? _flickable->width() : _flickable->height();
}

int ScrollSnap::PageCount() const
{
    if (_content) {
        const auto children = _content->childItems();
        return static_cast<int>(std::count_if(
            children.begin(), children.end(), [](QQuickItem* child) { return child->isVisible(); }));
    }
    const double length = PageLength();
    if (length <= 0.0)
        return 0;
    const double content = _flickable->property(_horizontal ? "contentWidth" : "contentHeight").toDouble();
    return std::max(1, static_cast<int>(std::lround(content / length)));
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
    return std::clamp(page, 0, std::max(0, PageCount() - 1));
}

double ScrollSnap::Offset() const
{
    return _flickable ? _flickable->property(_horizontal ? "contentX" : "contentY").toDouble() : 0.0;
}

void ScrollSnap::SetOffset(double offset)
{
    if (_flickable)
        _flickable->setProperty(_horizontal ? "contentX" : "contentY", offset);
}

void ScrollSnap::SetCurrent(int page)
{
    if (page == _currentPage)
        return;
    _currentPage = page;
    emit currentPageChanged();
}

void ScrollSnap::OnDragStarted()
{
    _glide.Stop();
    const double length = PageLength();
    _dragStartPage = length > 0.0 ? Clamp(static_cast<int>(std::lround(Offset() / length))) : 0;
}

void ScrollSnap::OnDragEnded()
{
    const double length = PageLength();
    if (length <= 0.0)
        return;
    const double velocity
        = _flickable->property(_horizontal ? "horizontalVelocity" : "verticalVelocity").toDouble();
    // The flickable would coast on; the page decides instead.
    QMetaObject::invokeMethod(_flickable, "cancelFlick");
    const double at = Offset() / length;
    int page = static_cast<int>(std::lround(at));
    if (velocity > FLICK_SPEED)
        page = std::max(page, _dragStartPage + 1);
    else if (velocity < -FLICK_SPEED)
        page = std::min(page, _dragStartPage - 1);
    else if (page == _dragStartPage && at - _dragStartPage > TURN_SHARE)
        page = _dragStartPage + 1;
    else if (page == _dragStartPage && at - _dragStartPage < -TURN_SHARE)
        page = _dragStartPage - 1;
    ChangePage(page);
}

void ScrollSnap::ChangePage(int page)
{
    SetCurrent(Clamp(page));
    if (!_flickable || PageLength() <= 0.0)
        return;
    const double from = Offset();
    const double goal = _currentPage * PageLength();
    _glide.Start(
        _duration, Engine::Ease::OutCubic, Engine::Clock::Unscaled,
        [this, from, goal](float t) { SetOffset(from + (goal - from) * t); }, nullptr);
}

void ScrollSnap::SetPage(int page)
{
    _glide.Stop();
    SetCurrent(Clamp(page));
    SetOffset(_currentPage * PageLength());
}

void ScrollSnap::Rebuild()
{
    emit pageCountChanged();
    SetCurrent(Clamp(_currentPage));
    // The page at the same index may be another one now.
    emit currentPageChanged();
    SetPage(_currentPage);
}

void ScrollSnap::OnResized()
{
    emit pageCountChanged();
    SetPage(_currentPage);
}

} // namespace tamzo::UI

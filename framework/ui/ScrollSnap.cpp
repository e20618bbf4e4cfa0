#include "framework/ui/ScrollSnap.h"

#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace tamzo::UI {

ScrollSnap::ScrollSnap(QObject* parent)
    : Behaviour(parent)
{ }

ScrollSnap::~ScrollSnap() = default;

void ScrollSnap::Start()
{
    if (!_flickable)
        return;
    connect(_flickable, SIGNAL(dragStarted()), this, SLOT(OnDragStarted()));
    connect(_flickable, SIGNAL(dragEnded()), this, SLOT(OnDragEnded()));
    connect(_flickable, SIGNAL(contentWidthChanged()), this, SIGNAL(pageCountChanged()));
    connect(_flickable, SIGNAL(contentHeightChanged()), this, SIGNAL(pageCountChanged()));
    connect(_flickable, &QQuickItem::widthChanged, this, &ScrollSnap::pageCountChanged);
    connect(_flickable, &QQuickItem::heightChanged, this, &ScrollSnap::pageCountChanged);
    emit pageCountChanged();
    _glide.BindTo(_flickable);
}

double ScrollSnap::PageLength() const
{
    if (!_flickable)
        return 0.0;
    return _horizontal ? _flickable->width() : _flickable->height();
}

int ScrollSnap::PageCount() const
{
    const double length = PageLength();
    if (!_flickable || length <= 0.0)
        return 0;
    const double content = _flickable->property(_horizontal ? "contentWidth" : "contentHeight").toDouble();
    return std::max(1, static_cast<int>(std::lround(content / length)));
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
}

void ScrollSnap::OnDragEnded()
{
    const double length = PageLength();
    if (!_flickable || length <= 0.0)
        return;
    const double velocity
        = _flickable->property(_horizontal ? "horizontalVelocity" : "verticalVelocity").toDouble();
    // The flickable would coast on; the page decides instead.
    QMetaObject::invokeMethod(_flickable, "cancelFlick");
    const double at = Offset() / length;
    int page = static_cast<int>(std::lround(at));
    if (velocity > FLICK_SPEED)
        page = static_cast<int>(std::ceil(at));
    else if (velocity < -FLICK_SPEED)
        page = static_cast<int>(std::floor(at));
    ChangePage(page);
}

void ScrollSnap::ChangePage(int page)
{
    const int count = PageCount();
    if (count == 0)
        return;
    page = std::clamp(page, 0, count - 1);
    SetCurrent(page);
    const double from = Offset();
    const double goal = page * PageLength();
    _glide.Start(
        _duration, Engine::Ease::OutCubic, Engine::Clock::Unscaled,
        [this, from, goal](float t) { SetOffset(from + (goal - from) * t); }, nullptr);
}

void ScrollSnap::SetPage(int page)
{
    const int count = PageCount();
    if (count == 0)
        return;
    page = std::clamp(page, 0, count - 1);
    _glide.Stop();
    SetCurrent(page);
    SetOffset(page * PageLength());
}

} // namespace tamzo::UI

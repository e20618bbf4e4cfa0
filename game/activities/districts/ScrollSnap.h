#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::Gameplay {

/// Turns a horizontal `Flickable` over a row of pages into a pager: a swipe settles on the next or the
/// previous page, a short nudge springs back, and `GoToPanel` glides to any page. Pages are the row's
/// visible children, as wide as the flickable (`pageWidth`).
class ScrollSnap : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable REQUIRED)
    /// The row that holds the pages.
    Q_PROPERTY(QQuickItem* content MEMBER _content REQUIRED)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    /// The page on show, for what marks it (its tab).
    Q_PROPERTY(QQuickItem* currentItem READ CurrentItem NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY pagesChanged)
    Q_PROPERTY(qreal pageWidth READ PageWidth NOTIFY pageWidthChanged)

public:
    /// The share of a page that a drag must cover, and the speed a flick must have, to turn the page.
    static constexpr qreal TURN_SHARE = 0.2;
    static constexpr qreal TURN_VELOCITY = 350.0;
    static constexpr double GLIDE_SECONDS = 0.25;

    explicit ScrollSnap(QObject* parent = nullptr);

    /// Glides to the page at `index` among the current pages (clamped).
    Q_INVOKABLE void GoToPanel(int index);
    /// Counts the pages again after they changed, keeping the current one where it can.
    Q_INVOKABLE void Rebuild();

    [[nodiscard]] QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);
    [[nodiscard]] int CurrentPage() const { return _currentPage; }
    [[nodiscard]] int PageCount() const { return _pageCount; }
    [[nodiscard]] QQuickItem* CurrentItem() const;
    [[nodiscard]] qreal PageWidth() const { return _flickable ? _flickable->width() : 0.0; }

signals:
    void currentPageChanged();
    void pagesChanged();
    void pageWidthChanged();

private Q_SLOTS:
    void OnDragStarted();
    void OnDragEnded();

private:
    void OnWidthChanged();
    void SetCurrentPage(int page);
    [[nodiscard]] qreal ContentX() const;
    void SetContentX(qreal x);
    [[nodiscard]] int Clamp(int page) const;

    QPointer<QQuickItem> _flickable;
    QPointer<QQuickItem> _content;
    Engine::Task<void> _glide;
    int _currentPage = 0;
    int _pageCount = 0;
    int _dragStartPage = 0;
};

} // namespace tamzo::Gameplay

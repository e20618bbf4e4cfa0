#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/animations/Motion.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// Makes a flickable settle on whole pages, each as wide (or tall) as the flickable itself. Let go and it
/// glides to the nearest page; a drag that stayed near the page it started on still turns to the next one
/// in its direction once it has covered a fifth of a page or was a quick flick, and a short nudge springs
/// back. The pages are the visible children of `content` where one is given, and otherwise as many as the
/// flickable's content holds. When the flickable changes size it stays on the same page.
class ScrollSnap : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable NOTIFY changed REQUIRED)
    /// The row (or column) that holds the pages, when some of them may be hidden.
    Q_PROPERTY(QQuickItem* content MEMBER _content NOTIFY changed)
    Q_PROPERTY(bool horizontal MEMBER _horizontal NOTIFY changed)
    Q_PROPERTY(float duration MEMBER _duration NOTIFY changed)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    /// The page on show, for what marks it (its tab); null without `content`.
    Q_PROPERTY(QQuickItem* currentItem READ CurrentItem NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY pageCountChanged)

public:
    /// A flick faster than this (dp a second) turns the page even when it has not moved far.
    static constexpr double FLICK_SPEED = 350.0;
    /// The share of a page that a drag must cover to turn it.
    static constexpr double TURN_SHARE = 0.2;

    explicit ScrollSnap(QObject* parent = nullptr);
    ~ScrollSnap() override;

    /// Glides to `page`, clamped into the pages.
    Q_INVOKABLE void ChangePage(int page);
    /// Goes to `page` at once.
    Q_INVOKABLE void SetPage(int page);
    /// Counts the pages again after some were shown or hidden, keeping the current one where it can.
    Q_INVOKABLE void Rebuild();

    [[nodiscard]] QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);
    [[nodiscard]] int CurrentPage() const { return _currentPage; }
    [[nodiscard]] QQuickItem* CurrentItem() const;
    [[nodiscard]] int PageCount() const;

signals:
    void changed();
    void currentPageChanged();
    void pageCountChanged();

private slots:
    void OnDragEnded();
    void OnDragStarted();

private:
    [[nodiscard]] double PageLength() const;
    [[nodiscard]] double Offset() const;
    [[nodiscard]] int Clamp(int page) const;
    void SetOffset(double offset);
    void SetCurrent(int page);
    void OnResized();

    QPointer<QQuickItem> _flickable;
    QPointer<QQuickItem> _content;
    bool _horizontal = true;
    float _duration = 0.25F;
    int _currentPage = 0;
    int _dragStartPage = 0;
    Animations::Motion _glide;
};

} // namespace tamzo::UI

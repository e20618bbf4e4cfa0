#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/animations/Motion.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// Makes a flickable settle on whole pages, each as wide (or tall) as the flickable itself: let go and
/// it glides to the nearest page, or to the next one in the direction of a quick flick.
class ScrollSnap : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable MEMBER _flickable NOTIFY changed REQUIRED)
    Q_PROPERTY(bool horizontal MEMBER _horizontal NOTIFY changed)
    Q_PROPERTY(float duration MEMBER _duration NOTIFY changed)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY pageCountChanged)

public:
    /// A flick faster than this (dp a second) turns the page even when it has not moved half way.
    static constexpr double FLICK_SPEED = 400.0;

    explicit ScrollSnap(QObject* parent = nullptr);
    ~ScrollSnap() override;

    /// Glides to `page`, clamped into the pages.
    Q_INVOKABLE void ChangePage(int page);
    /// Goes to `page` at once.
    Q_INVOKABLE void SetPage(int page);

    [[nodiscard]] int CurrentPage() const { return _currentPage; }
    [[nodiscard]] int PageCount() const;

signals:
    void changed();
    void currentPageChanged();
    void pageCountChanged();

protected:
    void Start() override;

private slots:
    void OnDragEnded();
    void OnDragStarted();

private:
    [[nodiscard]] double PageLength() const;
    [[nodiscard]] double Offset() const;
    void SetOffset(double offset);
    void SetCurrent(int page);

    QPointer<QQuickItem> _flickable;
    bool _horizontal = true;
    float _duration = 0.25F;
    int _currentPage = 0;
    Animations::Motion _glide;
};

} // namespace tamzo::UI

#pragma once

#include "tools/scenario/SceneProbe.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tamzo::Scenario {

/// What a careful reviewer would object to on the screen as it shows now: a text that is cut or runs out
/// of its box, a "Table/key" reference, a placeholder or a markup tag shown instead of the text it stands
/// for, and a control that a finger can reach but that is smaller than a fingertip.
class LayoutCheck
{
public:
    /// The smallest side, in dp, of something a finger is meant to hit.
    static constexpr qreal MINIMUM_TARGET = 44.0;

    explicit LayoutCheck(QQuickWindow* window)
        : _window(window)
        , _probe(window)
    { }

    /// One line for each fault found, naming the control and what is wrong; empty when all is well.
    [[nodiscard]] QStringList Faults() const;

    /// Whether a text a player reads holds a reference, a placeholder or (unless it shows typed text as
    /// written) a markup tag; `what` says which.
    [[nodiscard]] static bool HasRawText(const QString& shown, bool markupAllowed, QString& what);

private:
    void Walk(QQuickItem* item, QStringList& faults) const;
    /// Whether a finger at the item's centre reaches the item itself.
    [[nodiscard]] bool TakesTouchesHere(const QQuickItem* item) const;
    void CheckText(QQuickItem* item, QStringList& faults) const;
    void CheckTarget(QQuickItem* item, QStringList& faults) const;
    /// The item's rectangle in canvas dp.
    [[nodiscard]] QRectF InDp(const QQuickItem* item, const QRectF& local) const;
    /// The part of `local` that shows, in scene pixels, and who cuts the rest (null when nothing does).
    [[nodiscard]] QRectF Visible(const QQuickItem* item, const QRectF& local, QString& cutBy) const;

    QQuickWindow* _window;
    /// The scene as it stands while the check reads it.
    SceneProbe _probe;
};

} // namespace tamzo::Scenario

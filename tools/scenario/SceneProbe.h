#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

namespace tamzo::Scenario {

/// What a player can see and touch in a window, asked the way a tester would: by a control's name.
class SceneProbe
{
public:
    explicit SceneProbe(QQuickWindow* window)
        : _window(window)
    { }

    /// The first control of that name that is shown, else the first of that name at all; null if none.
    [[nodiscard]] QQuickItem* Find(const QString& name) const;
    /// Shown: visible with its parents, not faded out, not clipped away, and at least partly on screen.
    [[nodiscard]] bool IsShown(const QQuickItem* item) const;
    /// The item that a finger at `scene` would reach: the topmost shown item there that takes touches.
    [[nodiscard]] QQuickItem* TouchTargetAt(QPointF scene) const;
    /// What covers `item` at its centre, or null when a finger there reaches it.
    [[nodiscard]] QQuickItem* CoveringAtCentre(const QQuickItem* item) const;
    [[nodiscard]] static QPointF Centre(const QQuickItem* item);
    /// The text a control shows: a label's, a field's, or those of the labels inside it.
    [[nodiscard]] QString TextOf(const QQuickItem* item) const;
    /// Every named control that is shown, with whether it can be tapped, its text, and its box in the
    /// window ("at left,top widthxheight", in pixels).
    [[nodiscard]] QStringList Dump() const;
    /// How a message names an item: its name, else its type.
    [[nodiscard]] static QString Describe(const QQuickItem* item);

private:
    [[nodiscard]] QQuickItem* TargetIn(QQuickItem* item, QPointF scene) const;
    void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) const;
    void CollectTexts(const QQuickItem* item, QStringList& texts) const;

    QQuickWindow* _window;
};

} // namespace tamzo::Scenario

#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tamzo::Scenario {

/// What a player can see and touch in a window, asked the way a tester would: by a control's name.
///
/// A probe reads the scene as it stands when first asked: it walks the item tree once and answers every
/// later question from that walk, so a probe lives while the scene stands still and a new one is made
/// once anything has played. Positions are read afresh each time.
class SceneProbe
{
public:
    explicit SceneProbe(QQuickWindow* window);
    ~SceneProbe();
    SceneProbe(const SceneProbe&) = delete;
    SceneProbe& operator=(const SceneProbe&) = delete;

    /// The first control of that name that is shown, else the first of that name at all; null if none.
    [[nodiscard]] QQuickItem* Find(const QString& name) const;
    /// The first control of that name that is shown; null if none shows.
    [[nodiscard]] QQuickItem* FindShown(const QString& name) const;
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
    /// A named control that shows, and what a finger at its centre reaches (null when nothing).
    struct Control
    {
        QQuickItem* item = nullptr;
        QString name;
        QQuickItem* target = nullptr;
        /// A finger at its centre reaches it, or what it sits on or holds.
        bool tappable = false;
    };
    /// Every named control that shows, in the order they are drawn: `Dump` without the texts and boxes.
    [[nodiscard]] const std::vector<Control>& Controls() const;
    /// How a message names an item: its name, else its type.
    [[nodiscard]] static QString Describe(const QQuickItem* item);

private:
    struct Walk;
    [[nodiscard]] Walk& Walked() const;
    void CollectTexts(const QQuickItem* item, QStringList& texts) const;

    QQuickWindow* _window;
    mutable std::unique_ptr<Walk> _walk;
};

} // namespace tamzo::Scenario

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/ui/EventableTextLabel.h"

#include <QList>
#include <QPointF>
#include <QQmlListProperty>

namespace tamzo::UI {

/// Gives a group of labels one font size: whenever one's text changes, each finds the size that fits
/// it between the group's smallest and largest, and all take the smallest of those.
class LabelSizeGroup : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::UI::EventableTextLabel> labels READ Labels)
    /// x: the smallest font size, y: the largest.
    Q_PROPERTY(QPointF size MEMBER _size NOTIFY changed)
    Q_PROPERTY(bool forceResizeOnStart MEMBER _forceResizeOnStart NOTIFY changed)

public:
    explicit LabelSizeGroup(QObject* parent = nullptr);
    ~LabelSizeGroup() override;

    /// Takes a new set of labels (unless one of them is missing); the next text change resizes them.
    void SetLabels(const QList<EventableTextLabel*>& labels);
    /// Fits every label, then, at the end of the frame, gives them all the smallest size found.
    Q_INVOKABLE void Resize();

    QQmlListProperty<EventableTextLabel> Labels() { return {this, &_labels}; }

signals:
    void changed();

protected:
    void Start() override;

private:
    void SubscribeAll();
    Engine::Task<void> ResizeSoon();

    Engine::Lifetime _disposables;
    QList<EventableTextLabel*> _labels;
    QPointF _size {18.0, 72.0};
    bool _forceResizeOnStart = false;
};

} // namespace tamzo::UI

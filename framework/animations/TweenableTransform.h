#pragma once

#include "framework/animations/TweenableValue.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::Animations {

/// A state that takes its goal from another item of the scene, read when the move starts.
class TweenableTransform : public TweenableValue
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* transformToGo READ Goal WRITE SetGoal NOTIFY changed)

public:
    using TweenableValue::TweenableValue;
    QPointer<QQuickItem> TransformToGo;

    [[nodiscard]] QQuickItem* Goal() const { return TransformToGo; }
    void SetGoal(QQuickItem* goal)
    {
        TransformToGo = goal;
        emit changed();
    }
};

} // namespace tamzo::Animations

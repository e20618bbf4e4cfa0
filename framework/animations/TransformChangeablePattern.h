#pragma once

#include "framework/animations/MovePattern.h"
#include "framework/animations/StateArray.h"
#include "framework/animations/TweenableTransform.h"

#include <QQuickItem>

namespace tamzo::Animations {

/// Moves, turns or scales an item towards other items of the scene: each state's goal is the local
/// position of its `transformToGo`, read when the move starts.
class TransformChangeablePattern : public MovePattern
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableTransform> moveingPlatformPosition READ States)
    Q_PROPERTY(
        tamzo::Animations::TransformChangeablePattern::Operation operation MEMBER _operation NOTIFY changed)

public:
    enum class Operation
    {
        Move,
        Rotate,
        Scale
    };
    Q_ENUM(Operation)

    using MovePattern::MovePattern;

    StateArray<TweenableTransform> MoveingPlatformPosition;

    using MovePattern::Initialize;
    void Initialize(QQuickItem* target, AdditionalSettings* settings);
    void Copy(const TransformChangeablePattern& pattern);
    [[nodiscard]] int TweenableCount() const override { return MoveingPlatformPosition.Count(); }

    QQmlListProperty<TweenableTransform> States() { return MoveingPlatformPosition.Property(this); }

protected:
    void PerformMove(bool isInstantly, std::function<void()> onComplete) override;

private:
    Operation _operation = Operation::Move;
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations

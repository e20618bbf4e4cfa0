#pragma once

#include "framework/animations/MovePattern.h"
#include "framework/animations/StateArray.h"
#include "framework/animations/TweenableVector.h"

#include <QPointF>
#include <QQuickItem>

namespace tamzo::Animations {

/// Moves, turns or scales an item by authored vectors. Moves are offsets from where the item stood
/// when the pattern was made (or last told to look again).
class LocalChangeablePattern : public MovePattern
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableVector> moveingPlatformPosition READ States)
    Q_PROPERTY(
        tamzo::Animations::LocalChangeablePattern::Operation operation MEMBER _operation NOTIFY changed)

public:
    enum class Operation
    {
        Move,
        Rotate,
        Scale
    };
    Q_ENUM(Operation)

    using MovePattern::MovePattern;

    StateArray<TweenableVector> MoveingPlatformPosition;

    using MovePattern::Initialize;
    void Initialize(QQuickItem* target, AdditionalSettings* settings);
    void Copy(const LocalChangeablePattern& pattern);
    /// Takes the item's present place as the base of the move offsets.
    Q_INVOKABLE void RefreshStartPosition();
    [[nodiscard]] int TweenableCount() const override { return MoveingPlatformPosition.Count(); }

    QQmlListProperty<TweenableVector> States() { return MoveingPlatformPosition.Property(this); }

protected:
    void PerformMove(bool isInstantly, std::function<void()> onComplete) override;

private:
    Operation _operation = Operation::Move;
    QPointer<QQuickItem> _target;
    QPointF _startLocalPosition;
};

} // namespace tamzo::Animations

#pragma once

#include "framework/animations/TransformChangeablePattern.h"
#include "framework/animations/TweenableAnimation.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::Animations {

/// Moves, turns or scales its target towards other items of the scene.
class TransformChangeableAnimation : public TweenableAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::TransformChangeablePattern* pattern READ GetPattern CONSTANT)
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY changed REQUIRED)

public:
    explicit TransformChangeableAnimation(QObject* parent = nullptr);

    [[nodiscard]] MovePattern* Pattern() const override { return _pattern; }
    [[nodiscard]] TransformChangeablePattern* GetPattern() const { return _pattern; }
    /// Takes only the modes, from a pattern of any kind.
    void Copy(MovePattern* pattern) override;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    TransformChangeablePattern* _pattern;
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations

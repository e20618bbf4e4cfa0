/*
 * Joins a scene item to a fading pattern of its own. The states come from the inline pattern or,
 * with useConfig set, from a shared config.
 */
#pragma once

#include "framework/animations/CanvasGroupPatternSO.h"
#include "framework/animations/TweenableAnimation.h"
#include <QQuickItem>

#include <QPointer>

namespace tamzo::Animations {

/// Fades its target through a fading pattern.
class CanvasGroupAnimation : public TweenableAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useConfig MEMBER _useConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::CanvasGroupPatternSO* patternConfig MEMBER _patternConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::CanvasGroupPattern* pattern READ GetPattern CONSTANT)
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY changed REQUIRED)

public:
    explicit CanvasGroupAnimation(QObject* parent = nullptr);

    // The base class reaches the pattern through this general type, while scenes use the typed
    // GetPattern.
    [[nodiscard]] MovePattern* Pattern() const override { return _pattern; }
    [[nodiscard]] CanvasGroupPattern* GetPattern() const { return _pattern; }
    void Copy(MovePattern* pattern) override;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    bool _useConfig = false;
    QPointer<CanvasGroupPatternSO> _patternConfig;
    // Made in the constructor as a child of this object, which deletes it.
    CanvasGroupPattern* _pattern;
    // Becomes null by itself if the item is destroyed first.
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations

/*
 * Ties a coloured scene item to its own colouring pattern, filled inline or from a shared config.
 * The base class drives the pattern through Pattern().
 */
#pragma once

#include "framework/animations/ImagePatternSO.h"
#include "framework/animations/TweenableAnimation.h"
#include <QQuickItem>

#include <QPointer>

namespace tamzo::Animations {

/// Colours its target (anything with a colour: a shape, a picture's tint) through a colouring pattern.
class ImageAnimation : public TweenableAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useConfig MEMBER _useConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::ImagePatternSO* patternConfig MEMBER _patternConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::ImagePattern* pattern READ GetPattern CONSTANT)
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY changed REQUIRED)

public:
    explicit ImageAnimation(QObject* parent = nullptr);

    [[nodiscard]] MovePattern* Pattern() const override { return _pattern; }
    [[nodiscard]] ImagePattern* GetPattern() const { return _pattern; }
    // Takes the general type; the pattern given should be an ImagePattern, the kind held here.
    void Copy(MovePattern* pattern) override;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    bool _useConfig = false;
    // The config belongs to the scene, so this guarded pointer turns null if it is destroyed.
    QPointer<ImagePatternSO> _patternConfig;
    // A child of this object, never replaced, which is why its property can be CONSTANT.
    ImagePattern* _pattern;
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations

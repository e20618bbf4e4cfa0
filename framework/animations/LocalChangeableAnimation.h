/*
 * Ties a scene item to its own pattern of vectors, whose operation decides whether they move, turn
 * or scale it. A shared config can supply both the vectors and the operation.
 */
#pragma once

#include "framework/animations/LocalChangeablePatternSO.h"
#include "framework/animations/TweenableAnimation.h"
#include <QQuickItem>

#include <QPointer>

namespace tamzo::Animations {

/// Moves, turns or scales its target by the vectors of its pattern.
class LocalChangeableAnimation : public TweenableAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useConfig MEMBER _useConfig NOTIFY changed)
    Q_PROPERTY(
        tamzo::Animations::LocalChangeablePatternSO* patternConfig MEMBER _patternConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::LocalChangeablePattern* pattern READ GetPattern CONSTANT)
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY changed REQUIRED)

public:
    explicit LocalChangeableAnimation(QObject* parent = nullptr);

    [[nodiscard]] MovePattern* Pattern() const override { return _pattern; }
    [[nodiscard]] LocalChangeablePattern* GetPattern() const { return _pattern; }
    void Copy(MovePattern* pattern) override;

signals:
    void changed();

protected:
    // Copies the config if asked to, then binds the pattern to _target, which must be set by then.
    void OnCreated() override;

private:
    bool _useConfig = false;
    // Null when no config is set or it has been destroyed.
    QPointer<LocalChangeablePatternSO> _patternConfig;
    // Owned through the QObject parent; do not delete it by hand.
    LocalChangeablePattern* _pattern;
    QPointer<QQuickItem> _target;
};

} // namespace tamzo::Animations

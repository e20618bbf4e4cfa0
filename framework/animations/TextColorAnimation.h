/*
 * Declares the component that colours a label: the base class plays the pattern through Pattern(),
 * while QML edits the same object through its typed property.
 */
#pragma once

#include "engine/scene/Label.h"
#include "framework/animations/TextColorPatternSO.h"
#include "framework/animations/TweenableAnimation.h"

#include <QPointer>

namespace tamzo::Animations {

/// Colours a text through a text-colouring pattern.
class TextColorAnimation : public TweenableAnimation
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useConfig MEMBER _useConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::TextColorPatternSO* patternConfig MEMBER _patternConfig NOTIFY changed)
    Q_PROPERTY(tamzo::Animations::TextColorPattern* pattern READ GetPattern CONSTANT)
    Q_PROPERTY(tamzo::Engine::Label* target MEMBER _target NOTIFY changed REQUIRED)

public:
    explicit TextColorAnimation(QObject* parent = nullptr);

    [[nodiscard]] MovePattern* Pattern() const override { return _pattern; }
    [[nodiscard]] TextColorPattern* GetPattern() const { return _pattern; }
    void Copy(MovePattern* pattern) override;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    bool _useConfig = false;
    // Becomes null if the asset is destroyed; with useConfig set, that is logged as a missing
    // asset.
    QPointer<TextColorPatternSO> _patternConfig;
    // Made once in the constructor as a child of this component, so QObject parentage frees it.
    TextColorPattern* _pattern;
    // Read when the component is created; a later change does not by itself set the pattern up
    // again.
    QPointer<tamzo::Engine::Label> _target;
};

} // namespace tamzo::Animations

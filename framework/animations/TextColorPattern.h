#pragma once

#include "engine/scene/Label.h"
#include "framework/animations/MovePattern.h"
#include "framework/animations/StateArray.h"
#include "framework/animations/TweenableColor.h"

namespace tamzo::Animations {

/// Colours a text: each state sets its colour.
class TextColorPattern : public MovePattern
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tamzo::Animations::TweenableColor> tweenableFloatColors READ States)

public:
    using MovePattern::MovePattern;

    StateArray<TweenableColor> TweenableFloatColors;

    using MovePattern::Initialize;
    void Initialize(tamzo::Engine::Label* target, AdditionalSettings* settings);
    void Copy(const TextColorPattern& pattern);
    [[nodiscard]] int TweenableCount() const override { return TweenableFloatColors.Count(); }

    QQmlListProperty<TweenableColor> States() { return TweenableFloatColors.Property(this); }

protected:
    void PerformMove(bool isInstantly, std::function<void()> onComplete) override;

private:
    QPointer<tamzo::Engine::Label> _target;
};

} // namespace tamzo::Animations

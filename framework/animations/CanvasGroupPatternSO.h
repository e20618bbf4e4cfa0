#pragma once

#include "framework/animations/CanvasGroupPattern.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// A fading pattern authored once and shared: the animations that copy it share its states.
class CanvasGroupPatternSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::CanvasGroupPattern* pattern READ GetPattern CONSTANT)

public:
    explicit CanvasGroupPatternSO(QObject* parent = nullptr)
        : QObject(parent)
        , Pattern(new CanvasGroupPattern(this))
    { }

    CanvasGroupPattern* Pattern;
    [[nodiscard]] CanvasGroupPattern* GetPattern() const { return Pattern; }
};

} // namespace tamzo::Animations

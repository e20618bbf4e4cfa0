#pragma once

#include "framework/animations/ImagePattern.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// A colouring pattern authored once and shared: the animations that copy it share its states.
class ImagePatternSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::ImagePattern* pattern READ GetPattern CONSTANT)

public:
    explicit ImagePatternSO(QObject* parent = nullptr)
        : QObject(parent)
        , Pattern(new ImagePattern(this))
    { }

    ImagePattern* Pattern;
    [[nodiscard]] ImagePattern* GetPattern() const { return Pattern; }
};

} // namespace tamzo::Animations

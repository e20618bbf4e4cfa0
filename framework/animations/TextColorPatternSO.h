#pragma once

#include "framework/animations/TextColorPattern.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// A text-colouring pattern authored once and shared: the animations that copy it share its states.
class TextColorPatternSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::TextColorPattern* pattern READ GetPattern CONSTANT)

public:
    explicit TextColorPatternSO(QObject* parent = nullptr)
        : QObject(parent)
        , Pattern(new TextColorPattern(this))
    { }

    TextColorPattern* Pattern;
    [[nodiscard]] TextColorPattern* GetPattern() const { return Pattern; }
};

} // namespace tamzo::Animations

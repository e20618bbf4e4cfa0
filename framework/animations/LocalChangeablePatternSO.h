#pragma once

#include "framework/animations/LocalChangeablePattern.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Animations {

/// A moving, turning or scaling pattern authored once and shared: the animations that copy it share its
/// states.
class LocalChangeablePatternSO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::LocalChangeablePattern* pattern READ GetPattern CONSTANT)

public:
    explicit LocalChangeablePatternSO(QObject* parent = nullptr)
        : QObject(parent)
        , Pattern(new LocalChangeablePattern(this))
    { }

    LocalChangeablePattern* Pattern;
    [[nodiscard]] LocalChangeablePattern* GetPattern() const { return Pattern; }
};

} // namespace tamzo::Animations

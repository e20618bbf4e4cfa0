#pragma once

#include "engine/scene/Behaviour.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

namespace tamzo::Gameplay {

/// A weather tile of the phone's forecast: the weather's picture and name on a gradient of its colour.
class UIWeather : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* imgWeather MEMBER _imgWeather REQUIRED)
    Q_PROPERTY(QQuickItem* tmpWeatherName MEMBER _tmpWeatherName REQUIRED)
    /// A graphic with a `startColor` and an `endColor`.
    Q_PROPERTY(QQuickItem* weatherGradient MEMBER _weatherGradient REQUIRED)

public:
    using Behaviour::Behaviour;
    Q_INVOKABLE void SetInfo(const QColor& colour, const QUrl& sprite, const QString& text);

private:
    QPointer<QQuickItem> _imgWeather;
    QPointer<QQuickItem> _tmpWeatherName;
    QPointer<QQuickItem> _weatherGradient;
};

} // namespace tamzo::Gameplay

#include "framework/ui/ImageGradient.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>

#include <algorithm>

ImageGradient::ImageGradient(QObject* parent)
    : Behaviour(parent)
{
    connect(this, &ImageGradient::changed, this, [this] {
        if (IsStarted() && IsActiveInHierarchy())
            Rebuild();
    });
}

ImageGradient::~ImageGradient() = default;

void ImageGradient::SetStartColor(const QColor& color)
{
    StartColor = color;
    emit changed();
}

void ImageGradient::SetEndColor(const QColor& color)
{
    EndColor = color;
    emit changed();
}

void ImageGradient::UpdateColors(const QColor& startColor, const QColor& endColor)
{
    StartColor = startColor;
    EndColor = endColor;
    OnDisable();
    OnEnable();
    emit changed();
}

QColor ImageGradient::ColorAt(double along) const
{
    const double t = std::clamp(along - static_cast<double>(Offset), 0.0, 1.0);
    const auto channel = [t](int end, int start) { return static_cast<int>(end + (start - end) * t); };
    return QColor(channel(EndColor.red(), StartColor.red()), channel(EndColor.green(), StartColor.green()),
        channel(EndColor.blue(), StartColor.blue()), channel(EndColor.alpha(), StartColor.alpha()));
}

void ImageGradient::Start()
{
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr)
        return;
    QQmlComponent component(engine);
    component.setData(
        "import QtQuick\nGradient {"
        " GradientStop { position: 0 } GradientStop { position: 0.5 } GradientStop { position: 1 } }",
        QUrl());
    _gradient = component.create();
    if (_gradient != nullptr) {
        _gradient->setParent(this);
        QQmlEngine::setObjectOwnership(_gradient, QQmlEngine::CppOwnership);
    }
}

void ImageGradient::OnEnable()
{
    Rebuild();
}

void ImageGradient::OnDisable()
{
    if (QQuickItem* graphic = HostItem())
        graphic->setProperty("gradient", QVariant());
}

void ImageGradient::Rebuild()
{
    QQuickItem* graphic = HostItem();
    QQmlEngine* engine = qmlEngine(this);
    if (graphic == nullptr || engine == nullptr || _gradient == nullptr)
        return;
    // Qt's gradient runs top to bottom or left to right; the axis here runs bottom to top or left to right.
    const bool vertical = GradientType == Type::Vertical;
    const double turn = std::clamp(static_cast<double>(Offset), 0.0, 1.0);
    QQmlListReference list(_gradient, "stops");
    const QColor far = ColorAt(1.0);
    const QColor near = ColorAt(0.0);
    const double stopPositions[3] = {0.0, vertical ? 1.0 - turn : turn, 1.0};
    const QColor stopColors[3] = {vertical ? far : near, near, vertical ? near : far};
    for (int i = 0; i < 3 && i < list.count(); ++i) {
        list.at(i)->setProperty("position", stopPositions[i]);
        list.at(i)->setProperty("color", stopColors[i]);
    }
    _gradient->setProperty("orientation", vertical ? Qt::Vertical : Qt::Horizontal);
    graphic->setProperty("gradient", QVariant::fromValue(engine->newQObject(_gradient)));
}

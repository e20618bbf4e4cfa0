#pragma once

#include "engine/core/Lifetime.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <random>
#include <vector>

namespace tamzo::UI {

/// Falling particles (rain, snow, hail, crumbs) drawn as plain pictures moved by the frame loop, so they
/// show with every scene backend. Particles are born along the top edge at `emissionRate` per second of
/// simulation time, fall down the item (rotate the item to slant them) at `startSpeed` dp per second and
/// live `startLifetime` seconds; simulation time runs `simulationSpeed` times faster than scaled time.
///
/// With nothing emitting and nothing alive it neither updates nor repaints.
class ParticleSystem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal emissionRate READ EmissionRate WRITE SetEmissionRate NOTIFY emissionRateChanged)
    Q_PROPERTY(qreal simulationSpeed MEMBER _simulationSpeed NOTIFY settingsChanged)
    Q_PROPERTY(qreal startLifetime MEMBER _startLifetime NOTIFY settingsChanged)
    Q_PROPERTY(qreal startSpeed MEMBER _startSpeed NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF startSize READ StartSize WRITE SetStartSize NOTIFY settingsChanged)
    /// The turn of every particle's picture, in radians, as the weather settings give it.
    Q_PROPERTY(qreal startRotation MEMBER _startRotation NOTIFY settingsChanged)
    /// How far a particle drifts sideways, in dp per second, either way at random.
    Q_PROPERTY(qreal drift MEMBER _drift NOTIFY settingsChanged)
    Q_PROPERTY(QColor startColor READ StartColor WRITE SetStartColor NOTIFY settingsChanged)
    /// An SVG picture; without one each particle is a soft streak of the start colour.
    Q_PROPERTY(QUrl sprite READ Sprite WRITE SetSprite NOTIFY settingsChanged)
    Q_PROPERTY(int aliveCount READ AliveCount NOTIFY aliveCountChanged)

public:
    explicit ParticleSystem(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal EmissionRate() const { return _emissionRate; }
    void SetEmissionRate(qreal rate);
    [[nodiscard]] QSizeF StartSize() const { return _startSize; }
    void SetStartSize(QSizeF size);
    [[nodiscard]] QColor StartColor() const { return _startColor; }
    void SetStartColor(const QColor& color);
    [[nodiscard]] QUrl Sprite() const { return _sprite; }
    void SetSprite(const QUrl& sprite);
    [[nodiscard]] int AliveCount() const { return static_cast<int>(_particles.size()); }

    /// Moves the simulation on by `dt` seconds of scaled time (the frame loop calls it).
    void Simulate(double dt);

signals:
    void emissionRateChanged();
    void settingsChanged();
    void aliveCountChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct Particle
    {
        QPointF position;
        qreal speed = 0.0;
        qreal drift = 0.0;
        qreal age = 0.0;
        qreal lifetime = 0.0;
    };
    void UpdateTicking();
    void RebuildPicture();

    qreal _emissionRate = 0.0;
    qreal _simulationSpeed = 1.0;
    qreal _startLifetime = 2.0;
    qreal _startSpeed = 600.0;
    QSizeF _startSize {2.0, 18.0};
    qreal _startRotation = 0.0;
    qreal _drift = 0.0;
    QColor _startColor {QColor(200, 220, 255, 200)};
    QUrl _sprite;
    QImage _picture;
    bool _pictureChanged = true;
    qreal _owed = 0.0;
    std::vector<Particle> _particles;
    std::mt19937 _random {20261229U};
    Engine::Subscription _ticking;
};

} // namespace tamzo::UI

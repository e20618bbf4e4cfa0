/*
 * Holds the values that scene markup sets for one kind of precipitation; it has no behaviour of
 * its own. Most properties write straight to the public members, while the two enum values travel
 * as plain numbers through accessor pairs. No property has a change signal, so a binding that
 * reads one isn't told when it changes later.
 */
#pragma once

#include "game/model/config/AudioLibraryKeys.h"
#include "game/model/config/WeatherSO.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// How one kind of precipitation looks and sounds on screen (`WeatherSystem::PrecipitationSettings`).
class PrecipitationSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The kind of precipitation these settings are for (a `WeatherSO::PrecipitationType` number).
    Q_PROPERTY(int precipitation READ PrecipitationNumber WRITE SetPrecipitationNumber REQUIRED)
    Q_PROPERTY(float transformRotationZ MEMBER TransformRotationZ)
    /// Degrees.
    Q_PROPERTY(float startRotation MEMBER StartRotation)
    Q_PROPERTY(float emissionRateOverTime MEMBER EmissionRateOverTime)
    Q_PROPERTY(int simulationSpeed MEMBER SimulationSpeed)
    Q_PROPERTY(QUrl sprite MEMBER Sprite)
    Q_PROPERTY(QColor particleColor MEMBER ParticleColor)
    Q_PROPERTY(QColor vignetteColor MEMBER VignetteColor)
    Q_PROPERTY(QVector3D startSize MEMBER StartSize)
    Q_PROPERTY(float startLifetime MEMBER StartLifetime)
    Q_PROPERTY(bool lightningEffect MEMBER LightningEffect)
    Q_PROPERTY(bool hasAmbienceSound MEMBER HasAmbienceSound)
    /// An `AudioLibrarySounds` number.
    Q_PROPERTY(int ambienceSound READ AmbienceSoundNumber WRITE SetAmbienceSoundNumber)

public:
    using QObject::QObject;

    [[nodiscard]] int PrecipitationNumber() const { return static_cast<int>(Precipitation); }
    // The number is cast without a range check, so the markup must give one that the enum defines.
    void SetPrecipitationNumber(int type)
    {
        Precipitation = static_cast<GameData::WeatherSO::PrecipitationType>(type);
    }
    [[nodiscard]] int AmbienceSoundNumber() const { return static_cast<int>(AmbienceSound); }
    void SetAmbienceSoundNumber(int sound)
    {
        AmbienceSound = static_cast<GameData::AudioLibraryKeys::AudioLibrarySounds>(sound);
    }

    // Stays None until the required property is written.
    GameData::WeatherSO::PrecipitationType Precipitation = GameData::WeatherSO::PrecipitationType::None;
    float TransformRotationZ = 0.0F;
    float StartRotation = 0.0F;
    float EmissionRateOverTime = 1.0F;
    int SimulationSpeed = 30;
    QUrl Sprite;
    QColor ParticleColor {Qt::white};
    // Fully transparent by default, so settings that give no vignette colour bring no tint of
    // their own.
    QColor VignetteColor {Qt::transparent};
    QVector3D StartSize {1.0F, 1.0F, 1.0F};
    float StartLifetime = 50.0F;
    bool LightningEffect = false;
    bool HasAmbienceSound = false;
    // Starts at the enum's number 0. Setting a sound does not raise HasAmbienceSound; the two are
    // written separately.
    GameData::AudioLibraryKeys::AudioLibrarySounds AmbienceSound {};
};

} // namespace tamzo::Gameplay

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Audio {
class SoundPlayer;
}

namespace tamzo::Gameplay {

/// One row of a street game's catch table (`Searching::RollAward`): a catch whose roll reaches
/// `rollRequired` counts a draw from `awardRange` and earns a draw from `experianceRange`, with its sound.
class SearchingRollAward : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RollAward)
    Q_MOC_INCLUDE("game/ui/audio/SoundPlayer.h")
    Q_PROPERTY(float rollRequired MEMBER RollRequired)
    /// Whole numbers from x up to, not including, y (x alone when they are equal).
    Q_PROPERTY(QPoint experianceRange MEMBER ExperianceRange)
    Q_PROPERTY(QPoint awardRange MEMBER AwardRange)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* sound MEMBER Sound)

public:
    using QObject::QObject;

    float RollRequired = 0.0F;
    QPoint ExperianceRange;
    QPoint AwardRange {1, 1};
    QPointer<Audio::SoundPlayer> Sound;
};

} // namespace tamzo::Gameplay

#pragma once

#include "game/model/config/AudioLibraryKeys.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::GameBehaviour {

/// Makes the sound library's keys known to scenes as `AudioLibraryKeys.ButtonPress` and so on.
class AudioLibraryKeysForeign : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AudioLibraryKeys)
    QML_EXTENDED_NAMESPACE(tamzo::GameData::AudioLibraryKeys)
    QML_UNCREATABLE("AudioLibraryKeys only names the sounds")
};

} // namespace tamzo::GameBehaviour

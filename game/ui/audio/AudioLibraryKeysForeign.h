#pragma once

#include "game/model/config/AudioLibraryKeys.h"

#include <QtQml/qqmlregistration.h>

/// Lets scenes name the library's sounds and tracks: `sound: AudioLibraryKeys.ConfirmAction`.
namespace AudioLibraryKeysForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tamzo::GameData::AudioLibraryKeys)
QML_NAMED_ELEMENT(AudioLibraryKeys)
} // namespace AudioLibraryKeysForeign

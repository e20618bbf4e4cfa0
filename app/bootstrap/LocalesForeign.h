#pragma once

#include "framework/localization/LocalizationManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamzo::GameBehaviour {

/// Makes the game's languages known to scenes as `LocalizationManager.en` and `LocalizationManager.ru`.
class LocalesForeign : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizationManager)
    QML_EXTENDED_NAMESPACE(tamzo::Localization::LocalizationManager)
    QML_UNCREATABLE("LocalizationManager only names the languages here")
};

} // namespace tamzo::GameBehaviour

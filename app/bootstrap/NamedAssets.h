#pragma once

#include "game/model/config/ContentLibrary.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace tamzo::App {

/// The palettes and picture lists of the content that scenes name ("CharacterPortraits"), as a scene's
/// pictures and colours. A name the content does not hold is reported against `owner` and gives none.
class NamedAssets
{
public:
    [[nodiscard]] static QList<QUrl> Pictures(
        const GameData::ContentLibrary& content, const QString& name, const QObject* owner);
    [[nodiscard]] static QList<QColor> Colors(
        const GameData::ContentLibrary& content, const QString& name, const QObject* owner);
};

} // namespace tamzo::App

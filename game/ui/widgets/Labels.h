#pragma once

#include "game/model/config/Picture.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <string>
#include <string_view>

namespace tamzo::UI {

/// Writes a label's text (any scene label: it has a `text`).
inline void SetText(QObject* label, const QString& text)
{
    if (label != nullptr)
        label->setProperty("text", text);
}
inline void SetText(QObject* label, std::string_view text)
{
    SetText(label, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

/// Shows the text of a "Table/key" reference: a label of the game keeps the reference and follows a change
/// of language; any other label gets the text of the moment.
void SetCaption(QObject* label, const QString& reference);

/// The file of a picture of content, under the content folder's art.
QUrl ArtUrl(const GameData::Picture& picture);
QUrl ArtUrl(std::string_view relativePath);

/// A graphic's picture and colour (any scene image: it has a `source` and may have a `color`).
void SetSprite(QObject* image, const QUrl& source);

/// The current language's text of a "Table/key" reference authored in a scene.
std::string Localized(const QString& reference);

} // namespace tamzo::UI

#include "game/ui/widgets/Labels.h"

#include "engine/core/Paths.h"
#include "framework/localization/LocalizationManager.h"

namespace tamzo::UI {

QUrl ArtUrl(const GameData::Picture& picture)
{
    return picture.IsEmpty() ? QUrl() : ArtUrl(picture.Path());
}

QUrl ArtUrl(std::string_view relativePath)
{
    const auto path = Engine::Paths::ContentRoot() / "art" / std::string(relativePath);
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

void SetSprite(QObject* image, const QUrl& source)
{
    if (image != nullptr)
        image->setProperty("source", source);
}

void SetCaption(QObject* label, const QString& reference)
{
    if (label == nullptr)
        return;
    if (label->metaObject()->indexOfProperty("caption") >= 0)
        label->setProperty("caption", reference);
    else
        SetText(label, Localized(reference));
}

std::string Localized(const QString& reference)
{
    return Localization::LocalizationManager::GetString(reference.toStdString());
}

} // namespace tamzo::UI

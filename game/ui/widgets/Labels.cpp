#include "game/ui/widgets/Labels.h"

#include "engine/core/Paths.h"
#include "framework/localization/LocalizationManager.h"

#include <QQuickItem>

#include <memory>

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

namespace {
/// The picture a hidden image is to show once it shows.
constexpr const char* PendingSource = "doorstepPendingSource";
} // namespace

void SetSprite(QObject* image, const QUrl& source)
{
    if (image == nullptr)
        return;
    // A hidden picture is loaded when it first shows: a closed panel's pictures cost no time while it
    // stays closed. One that shows is loaded at once, as the scene expects of an image.
    auto* item = qobject_cast<QQuickItem*>(image);
    if (item == nullptr || item->isVisible()) {
        if (item != nullptr)
            item->setProperty(PendingSource, QVariant());
        image->setProperty("source", source);
        return;
    }
    const bool watching = item->property(PendingSource).isValid();
    item->setProperty(PendingSource, source);
    if (watching)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(item, &QQuickItem::visibleChanged, item, [item, connection] {
        // An image taken out of its window (its scene closing) shows nothing and loads nothing.
        if (!item->isVisible() || item->window() == nullptr)
            return;
        QObject::disconnect(*connection);
        const QVariant pending = item->property(PendingSource);
        item->setProperty(PendingSource, QVariant());
        if (pending.isValid())
            item->setProperty("source", pending);
    });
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

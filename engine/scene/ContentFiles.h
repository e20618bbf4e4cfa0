#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tamzo::Engine {

/// Where scenes find the game's pictures: `content/art/<kind>/<name>.svg` under the content root.
/// A picture that is not there is reported once, by name, and shows as nothing.
class ContentFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ContentFiles(QObject* parent = nullptr)
        : QObject(parent)
    { }

    /// The picture's file URL; an empty URL, reported once, when it is missing.
    Q_INVOKABLE QUrl Art(const QString& kind, const QString& name) const;

    /// The picture of a text sprite: `name` in `ui/`, or `kind/name`. Nothing when it is missing.
    static std::optional<QString> Sprite(const QString& name);
    static std::optional<QString> ArtFile(const QString& kind, const QString& name);
};

} // namespace tamzo::Engine

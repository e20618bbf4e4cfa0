/*
 * Turns a picture's kind and name into a file URL, after checking both against a narrow character
 * set and checking that the file exists. Art and Sprite both go through ArtFile; only Art reports
 * a miss, while Sprite just returns nothing.
 */
#include "engine/scene/ContentFiles.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace tamzo::Engine {

namespace {
void ReportMissing(const QString& what)
{
    static QSet<QString> reported;
    if (reported.contains(what))
        return;
    reported.insert(what);
    Log::Error(("missing picture " + what).toStdString());
}
} // namespace

std::optional<QString> ContentFiles::ArtFile(const QString& kind, const QString& name)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!safe.match(kind).hasMatch() || !safe.match(name).hasMatch())
        return std::nullopt;
    const auto root = QString::fromStdString((Paths::ContentRoot() / "art").string());
    const QString path = root + u'/' + kind + u'/' + name + QStringLiteral(".svg");
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return QUrl::fromLocalFile(path).toString();
}

std::optional<QString> ContentFiles::Sprite(const QString& name)
{
    // "coins/gold" gives kind "coins" and name "gold". A slash at index 0 leaves no kind, so the
    // whole name is tried under "ui", where the pattern refuses its slash.
    const auto slash = name.indexOf(u'/');
    if (slash > 0)
        return ArtFile(name.left(slash), name.mid(slash + 1));
    return ArtFile(QStringLiteral("ui"), name);
}

QUrl ContentFiles::Art(const QString& kind, const QString& name) const
{
    if (const auto file = ArtFile(kind, name))
        return QUrl(*file);
    ReportMissing(kind + u'/' + name + QStringLiteral(".svg"));
    return {};
}

} // namespace tamzo::Engine

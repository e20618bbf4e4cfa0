/*
 * Looks up a content asset by name and converts its entries into the Qt types that scenes use.
 * Both public methods share `Find`, which reports a missing name against the owner; they then
 * return an empty list, so a wrong name does not stop the scene.
 */
#include "app/bootstrap/NamedAssets.h"

#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "game/model/config/ColorArraySO.h"
#include "game/model/config/SpriteArraySO.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::App {

namespace {
template <typename T>
const T* Find(const GameData::ContentLibrary& content, const QString& name, const QObject* owner)
{
    const auto asset = content.Find<T>(name.toStdString());
    if (asset == nullptr)
        Engine::SceneLog::Fault(owner,
            QStringLiteral("%1 names the content \"%2\", which is not there")
                .arg(Engine::SceneLog::Describe(owner), name));
    // The bare pointer owns nothing. Callers copy the entries out at once and must not keep it.
    return asset.get();
}
} // namespace

QList<QUrl> NamedAssets::Pictures(
    const GameData::ContentLibrary& content, const QString& name, const QObject* owner)
{
    QList<QUrl> pictures;
    if (const auto* asset = Find<AbstractConfigs::SpriteArraySO>(content, name, owner)) {
        // Order is kept, so an index into the asset's array is the same index in the list.
        for (const auto& picture : asset->Array)
            pictures.append(UI::ArtUrl(picture));
    }
    return pictures;
}

QList<QColor> NamedAssets::Colors(
    const GameData::ContentLibrary& content, const QString& name, const QObject* owner)
{
    QList<QColor> colors;
    if (const auto* asset = Find<AbstractConfigs::ColorArraySO>(content, name, owner)) {
        for (const auto& color : asset->Array)
            colors.append(Addons::Extensions::ToQColor(color));
    }
    return colors;
}

} // namespace tamzo::App

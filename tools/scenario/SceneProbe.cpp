#include "tools/scenario/SceneProbe.h"

#include "engine/scene/Label.h"

#include <algorithm>
#include <functional>

namespace tamzo::Scenario {

namespace {
QList<QQuickItem*> PaintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

bool TakesTouches(const QQuickItem* item)
{
    return item->isEnabled() && (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents());
}

bool Related(const QQuickItem* a, const QQuickItem* b)
{
    for (const QQuickItem* up = a; up != nullptr; up = up->parentItem()) {
        if (up == b)
            return true;
    }
    for (const QQuickItem* up = b; up != nullptr; up = up->parentItem()) {
        if (up == a)
            return true;
    }
    return false;
}
} // namespace

void SceneProbe::Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) const
{
    if (item->objectName() == name)
        found << item;
    for (auto* child : item->childItems())
        Collect(child, name, found);
}

QQuickItem* SceneProbe::Find(const QString& name) const
{
    QList<QQuickItem*> found;
    Collect(_window->contentItem(), name, found);
    for (auto* item : found) {
        if (IsShown(item))
            return item;
    }
    return found.isEmpty() ? nullptr : found.first();
}

bool SceneProbe::IsShown(const QQuickItem* item) const
{
    if (item == nullptr || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    QRectF area = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (up->opacity() < 0.01)
            return false;
        if (up != item && up->clip())
            area &= up->mapRectToScene(up->boundingRect());
    }
    area &= QRectF(QPointF(0, 0), _window->size());
    return area.width() > 0.5 && area.height() > 0.5;
}

QQuickItem* SceneProbe::TargetIn(QQuickItem* item, QPointF scene) const
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() < 0.01)
        return nullptr;
    const QPointF local = item->mapFromScene(scene);
    if (item->clip() && !item->contains(local))
        return nullptr;
    const auto children = PaintOrder(item);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* target = TargetIn(*it, scene))
            return target;
    }
    if (TakesTouches(item) && item->contains(local))
        return item;
    return nullptr;
}

QQuickItem* SceneProbe::TouchTargetAt(QPointF scene) const
{
    return TargetIn(_window->contentItem(), scene);
}

QPointF SceneProbe::Centre(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2.0, item->height() / 2.0));
}

QQuickItem* SceneProbe::CoveringAtCentre(const QQuickItem* item) const
{
    QQuickItem* target = TouchTargetAt(Centre(item));
    if (target == nullptr || Related(target, item))
        return nullptr;
    return target;
}

void SceneProbe::CollectTexts(const QQuickItem* item, QStringList& texts) const
{
    if (!item->isVisible())
        return;
    if (const auto* label = qobject_cast<const Engine::Label*>(item)) {
        if (!label->DisplayedText().isEmpty())
            texts << label->DisplayedText();
        return;
    }
    const QByteArray type = item->metaObject()->className();
    if (type.startsWith("QQuickTextInput") || type.startsWith("QQuickTextEdit")
        || type.startsWith("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
        return;
    }
    for (const auto* child : item->childItems())
        CollectTexts(child, texts);
}

QString SceneProbe::TextOf(const QQuickItem* item) const
{
    QStringList texts;
    CollectTexts(item, texts);
    return texts.join(u' ');
}

QString SceneProbe::Describe(const QQuickItem* item)
{
    if (item == nullptr)
        return QStringLiteral("nothing");
    if (!item->objectName().isEmpty())
        return item->objectName();
    QString type = QString::fromLatin1(item->metaObject()->className());
    if (const auto at = type.indexOf(QStringLiteral("_QML")); at > 0)
        type = type.left(at);
    // The nearest named control above says where it is.
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return QStringLiteral("%1 in %2").arg(type, up->objectName());
    }
    return type;
}

QStringList SceneProbe::Dump() const
{
    QStringList lines;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (!item->objectName().isEmpty() && IsShown(item)) {
            const QQuickItem* covering = CoveringAtCentre(item);
            const bool tappable = covering == nullptr && TouchTargetAt(Centre(item)) != nullptr;
            // A tap on a control that does not take touches itself reaches what it sits on, or holds.
            const QQuickItem* target = TouchTargetAt(Centre(item));
            QString line = item->objectName();
            if (tappable)
                line += target == item ? QStringLiteral("  [tap]")
                                       : QStringLiteral("  [tap: %1]").arg(Describe(target));
            const QString text = TextOf(item);
            if (!text.isEmpty())
                line += QStringLiteral("  \"%1\"").arg(QString(text).replace(u'\n', QStringLiteral("\\n")));
            lines << line;
        }
        for (auto* child : PaintOrder(item))
            walk(child);
    };
    walk(_window->contentItem());
    return lines;
}

} // namespace tamzo::Scenario

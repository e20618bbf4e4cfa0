#include "tools/scenario/SceneProbe.h"

#include "engine/scene/Label.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace tamzo::Scenario {

namespace {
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

/// Whether `a` comes before `b` in the item tree (a parent before its children, siblings in their order).
bool TreeBefore(const QQuickItem* a, const QQuickItem* b)
{
    QList<const QQuickItem*> aUp;
    for (const QQuickItem* up = a; up != nullptr; up = up->parentItem())
        aUp.prepend(up);
    QList<const QQuickItem*> bUp;
    for (const QQuickItem* up = b; up != nullptr; up = up->parentItem())
        bUp.prepend(up);
    qsizetype i = 0;
    while (i < aUp.size() && i < bUp.size() && aUp[i] == bUp[i])
        ++i;
    if (i == aUp.size() || i == bUp.size() || i == 0)
        return aUp.size() < bUp.size();
    const auto siblings = aUp[i - 1]->childItems();
    return siblings.indexOf(aUp[i]) < siblings.indexOf(bUp[i]);
}

/// The shown part of the item tree as it stood when first asked, in the order items are drawn (children
/// by `z`): what a finger can reach, topmost first, and every visible item by its name.
struct SceneProbe::Walk
{
    struct Node
    {
        QQuickItem* item = nullptr;
        /// The nearest item that clips, itself or above; -1 when none.
        int clip = -1;
        /// Above it, the nearest item that clips; -1 when none.
        int outerClip = -1;
    };

    explicit Walk(QQuickItem* root)
    {
        Add(root, -1, false);
        for (int index = static_cast<int>(painted.size()) - 1; index >= 0; --index) {
            if (reachable[static_cast<std::size_t>(index)])
                touchable.push_back(index);
        }
    }

    /// What is hidden is left out with all it holds: a hidden item's children are hidden too.
    void Add(QQuickItem* item, int parent, bool closed)
    {
        if (!item->isVisible())
            return;
        const int index = static_cast<int>(painted.size());
        Node node;
        node.item = item;
        // Disabled or faded out, itself or above: no touch reaches into it.
        closed = closed || !item->isEnabled() || item->opacity() < 0.01;
        node.outerClip = parent >= 0 ? painted[static_cast<std::size_t>(parent)].clip : -1;
        node.clip = item->clip() ? index : node.outerClip;
        painted.push_back(node);
        reachable.push_back(!closed && TakesTouches(item));
        if (const QString name = item->objectName(); !name.isEmpty())
            named[name].push_back(item);
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
            [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (auto* child : children)
            Add(child, index, closed);
    }

    /// The topmost item that takes touches at `scene`, inside every item above it that clips.
    [[nodiscard]] QQuickItem* TargetAt(QPointF scene) const
    {
        for (const int index : touchable) {
            const Node& node = painted[static_cast<std::size_t>(index)];
            if (!node.item->contains(node.item->mapFromScene(scene)))
                continue;
            bool inside = true;
            for (int clip = node.clip; clip >= 0 && inside;
                 clip = painted[static_cast<std::size_t>(clip)].outerClip) {
                const QQuickItem* clipper = painted[static_cast<std::size_t>(clip)].item;
                inside = clipper->contains(clipper->mapFromScene(scene));
            }
            if (inside)
                return node.item;
        }
        return nullptr;
    }

    /// The visible items in the order they are drawn.
    std::vector<Node> painted;
    std::vector<bool> reachable;
    /// What takes touches and can be reached, topmost first.
    std::vector<int> touchable;
    /// Each name's visible items, in the order they are drawn.
    QHash<QString, std::vector<QQuickItem*>> named;
    /// What a finger reaches, by the points already asked about.
    std::map<std::pair<qreal, qreal>, QQuickItem*> targets;
    std::optional<std::vector<Control>> controls;
};

SceneProbe::SceneProbe(QQuickWindow* window)
    : _window(window)
{ }

SceneProbe::~SceneProbe() = default;

SceneProbe::Walk& SceneProbe::Walked() const
{
    if (!_walk)
        _walk = std::make_unique<Walk>(_window->contentItem());
    return *_walk;
}

QQuickItem* SceneProbe::FindShown(const QString& name) const
{
    const auto& named = Walked().named;
    const auto found = named.constFind(name);
    if (found == named.cend())
        return nullptr;
    QQuickItem* first = nullptr;
    for (auto* item : *found) {
        if (IsShown(item) && (first == nullptr || TreeBefore(item, first)))
            first = item;
    }
    return first;
}

namespace {
void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (item->objectName() == name)
        found << item;
    for (auto* child : item->childItems())
        Collect(child, name, found);
}
} // namespace

QQuickItem* SceneProbe::Find(const QString& name) const
{
    if (QQuickItem* shown = FindShown(name))
        return shown;
    // None shows: the first of that name at all, hidden or not, for whoever says why it cannot be reached.
    QList<QQuickItem*> found;
    Collect(_window->contentItem(), name, found);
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

QQuickItem* SceneProbe::TouchTargetAt(QPointF scene) const
{
    auto& walk = Walked();
    const auto key = std::make_pair(scene.x(), scene.y());
    if (const auto known = walk.targets.find(key); known != walk.targets.end())
        return known->second;
    QQuickItem* target = walk.TargetAt(scene);
    walk.targets.emplace(key, target);
    return target;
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

const std::vector<SceneProbe::Control>& SceneProbe::Controls() const
{
    auto& walk = Walked();
    if (walk.controls)
        return *walk.controls;
    std::vector<Control> controls;
    for (const auto& node : walk.painted) {
        QQuickItem* item = node.item;
        const QString name = item->objectName();
        if (name.isEmpty() || !IsShown(item))
            continue;
        // A tap on a control that does not take touches itself reaches what it sits on, or holds.
        QQuickItem* target = TouchTargetAt(Centre(item));
        controls.push_back({item, name, target, target != nullptr && Related(target, item)});
    }
    walk.controls = std::move(controls);
    return *walk.controls;
}

QStringList SceneProbe::Dump() const
{
    QStringList lines;
    for (const auto& control : Controls()) {
        QString line = control.name;
        if (control.tappable)
            line += control.target == control.item
                ? QStringLiteral("  [tap]")
                : QStringLiteral("  [tap: %1]").arg(Describe(control.target));
        const QString text = TextOf(control.item);
        if (!text.isEmpty())
            line += QStringLiteral("  \"%1\"").arg(QString(text).replace(u'\n', QStringLiteral("\\n")));
        // Where it is in the window, in pixels: left, top, width and height.
        const QRectF box
            = control.item->mapRectToScene(QRectF(0, 0, control.item->width(), control.item->height()));
        line += QStringLiteral("  at %1,%2 %3x%4")
                    .arg(qRound(box.x()))
                    .arg(qRound(box.y()))
                    .arg(qRound(box.width()))
                    .arg(qRound(box.height()));
        lines << line;
    }
    return lines;
}

} // namespace tamzo::Scenario

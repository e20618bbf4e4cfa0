#include "tools/scenario/LayoutCheck.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichText.h"
#include "tools/scenario/SceneProbe.h"

#include <QRegularExpression>

#include <algorithm>

namespace tamzo::Scenario {

namespace {
/// A layout is resolved to whole pixels: a fraction over is no fault.
constexpr qreal SLACK = 1.0;

bool IsPlainTextItem(const QQuickItem* item)
{
    // Qt Quick's own text: QQuickText and the QML types made from it, not its inputs.
    const QByteArray type = item->metaObject()->className();
    return item->inherits("QQuickText") && !type.startsWith("QQuickTextInput")
        && !type.startsWith("QQuickTextEdit");
}

QQuickItem* ViewOf(const Engine::Label* label)
{
    for (auto* child : label->childItems()) {
        if (child->inherits("QQuickText"))
            return child;
    }
    return nullptr;
}

bool TypedInside(const Engine::Label* label)
{
    const QChar marker(Engine::RichText::TYPED_LESS_THAN);
    if (label->Text().contains(marker))
        return true;
    const auto& arguments = label->Arguments();
    return std::any_of(arguments.cbegin(), arguments.cend(),
        [&](const QVariant& value) { return value.toString().contains(marker); });
}

/// The item's own box: Qt's text items answer their painted text as their bounding rectangle instead.
QRectF Box(const QQuickItem* item)
{
    return {0, 0, item->width(), item->height()};
}

/// The box a text sits in: the nearest item above it that is not a row, column or layout, which only
/// arrange what they hold and take their size from it. Null when that box has no size of its own.
const QQuickItem* BoxAround(const QQuickItem* item)
{
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->inherits("QQuickBasePositioner") || up->inherits("QQuickLayout"))
            continue;
        // What scrolls holds its text in its content, which is as big as the text makes it.
        if (up->parentItem() != nullptr && up->parentItem()->inherits("QQuickFlickable"))
            return nullptr;
        return up->width() > 0 && up->height() > 0 ? up : nullptr;
    }
    return nullptr;
}

QString Dp(qreal value)
{
    return QString::number(value, 'f', 0);
}

QString Quoted(const QString& text)
{
    QString shown = text.left(48).replace(u'\n', QStringLiteral("\\n"));
    if (text.size() > 48)
        shown += QStringLiteral("…");
    return QStringLiteral("\"%1\"").arg(shown);
}
} // namespace

bool LayoutCheck::HasRawText(const QString& shown, bool markupAllowed, QString& what)
{
    static const QRegularExpression reference(
        QStringLiteral("(?<![\\w/])([A-Z][A-Za-z0-9]*)/[A-Za-z_][A-Za-z0-9_.]*(?![\\w/])"));
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z0-9_]+\\}"));
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z#][^<>]*>"));
    // A reference names one of the game's string tables; "N/A" and "km/h" do not.
    const auto& localization = Engine::LocalizationSystem::Current();
    const Engine::StringTable* tables = localization.Table(localization.SelectedLocale());
    for (auto it = reference.globalMatch(shown); tables != nullptr && it.hasNext();) {
        const auto m = it.next();
        if (tables->Tables().contains(m.captured(1).toStdString())) {
            what = QStringLiteral("the reference %1").arg(m.captured());
            return true;
        }
    }
    if (const auto m = placeholder.match(shown); m.hasMatch()) {
        what = QStringLiteral("the placeholder %1").arg(m.captured());
        return true;
    }
    if (const auto m = tag.match(shown); !markupAllowed && m.hasMatch()) {
        what = QStringLiteral("the tag %1").arg(m.captured());
        return true;
    }
    return false;
}

QStringList LayoutCheck::Faults() const
{
    QStringList faults;
    Walk(_window->contentItem(), faults);
    return faults;
}

void LayoutCheck::Walk(QQuickItem* item, QStringList& faults) const
{
    if (!item->isVisible() || item->opacity() < 0.01)
        return;
    const bool shown = _probe.IsShown(item);
    if (shown && TakesTouchesHere(item))
        CheckTarget(item, faults);
    if (qobject_cast<const Engine::Label*>(item) != nullptr || IsPlainTextItem(item)) {
        // A label's own text view is the label's business: it is checked as the label.
        if (shown)
            CheckText(item, faults);
        return;
    }
    for (auto* child : item->childItems())
        Walk(child, faults);
}

bool LayoutCheck::TakesTouchesHere(const QQuickItem* item) const
{
    if (!item->isEnabled() || (item->acceptedMouseButtons() == Qt::NoButton && !item->acceptTouchEvents()))
        return false;
    // Only what a finger reaches: not what a veil or another control covers at its centre.
    return _probe.TouchTargetAt(SceneProbe::Centre(item)) == item;
}

QRectF LayoutCheck::InDp(const QQuickItem* item, const QRectF& local) const
{
    if (const auto* canvas = Engine::Canvas::Current(); canvas != nullptr && canvas->window() == _window)
        return canvas->mapRectFromItem(item, local);
    return item->mapRectToScene(local);
}

QRectF LayoutCheck::Visible(const QQuickItem* item, const QRectF& local, QString& cutBy) const
{
    QRectF area = item->mapRectToScene(local);
    cutBy.clear();
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        // What scrolls is brought into view by a finger: only the scroller's own edges matter.
        if (up->inherits("QQuickFlickable"))
            return area;
        if (!up->clip())
            continue;
        const QRectF before = area;
        area &= up->mapRectToScene(Box(up));
        if (cutBy.isEmpty() && area.width() * area.height() < before.width() * before.height() - SLACK)
            cutBy = SceneProbe::Describe(up);
    }
    const QRectF before = area;
    area &= QRectF(QPointF(0, 0), _window->size());
    if (cutBy.isEmpty() && area.width() * area.height() < before.width() * before.height() - SLACK)
        cutBy = QStringLiteral("the window's edge");
    return area;
}

void LayoutCheck::CheckText(QQuickItem* item, QStringList& faults) const
{
    const auto* label = qobject_cast<const Engine::Label*>(item);
    const QQuickItem* view = label != nullptr ? ViewOf(label) : item;
    const QString shown = label != nullptr ? label->DisplayedText() : item->property("text").toString();
    if (shown.isEmpty() || view == nullptr)
        return;
    const QString name = SceneProbe::Describe(item);

    QString raw;
    const bool markupAllowed = label == nullptr || label->Plain() || TypedInside(label);
    if (HasRawText(shown, markupAllowed, raw))
        faults << QStringLiteral("%1 shows %2: %3").arg(name, raw, Quoted(shown));

    if (label == nullptr && item->property("truncated").toBool()) {
        faults << QStringLiteral("%1 is cut short: %2").arg(name, Quoted(shown));
        return;
    }

    // Where the text is drawn, in the item's own space.
    const qreal textWidth = view->property("contentWidth").toReal();
    const qreal textHeight = view->property("contentHeight").toReal();
    const qreal width = item->width();
    const qreal height = item->height();
    const QRectF box = InDp(item, Box(item));
    const qreal perDp = box.width() > 0 ? width / box.width() : 1.0;
    if (textWidth > width + SLACK)
        faults << QStringLiteral("%1 runs %2 dp past the side of its box: %3")
                      .arg(name, Dp((textWidth - width) / perDp), Quoted(shown));
    if (textHeight > height + SLACK)
        faults << QStringLiteral("%1 runs %2 dp below its box: %3")
                      .arg(name, Dp((textHeight - height) / perDp), Quoted(shown));

    const int horizontal
        = label != nullptr ? label->HorizontalAlignment() : item->property("horizontalAlignment").toInt();
    qreal left = 0;
    if ((horizontal & Qt::AlignHCenter) != 0)
        left = (width - textWidth) / 2.0;
    else if ((horizontal & Qt::AlignRight) != 0)
        left = width - textWidth;
    const QRectF drawn(left, view->y(), std::max(textWidth, 1.0), std::max(textHeight, 1.0));
    // A box that clips cuts what runs out of it: that is told below, once.
    if (const QQuickItem* box = BoxAround(item); box != nullptr && !box->clip()) {
        // A label placed inside a box must keep its text there too; one placed beside it is not held.
        const QRectF inBox = box->mapRectFromItem(item, drawn);
        const QRectF bounds = Box(box);
        const QPointF corner = box->mapFromItem(item, QPointF(0, 0));
        if (bounds.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(corner)
            && !bounds.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(inBox))
            faults << QStringLiteral("%1 runs out of %2: %3")
                          .arg(name, SceneProbe::Describe(box), Quoted(shown));
    }

    QString cutBy;
    const QRectF visible = Visible(item, drawn, cutBy);
    const QRectF whole = item->mapRectToScene(drawn);
    if (!cutBy.isEmpty() && visible.width() * visible.height() < whole.width() * whole.height() - 4 * SLACK)
        faults << QStringLiteral("%1 is cut by %2: %3").arg(name, cutBy, Quoted(shown));
}

void LayoutCheck::CheckTarget(QQuickItem* item, QStringList& faults) const
{
    const QRectF dp = InDp(item, Box(item));
    if (dp.width() >= MINIMUM_TARGET - 0.5 && dp.height() >= MINIMUM_TARGET - 0.5)
        return;
    faults << QStringLiteral("%1 takes touches on only %2 × %3 dp, under %4")
                  .arg(SceneProbe::Describe(item), Dp(dp.width()), Dp(dp.height()), Dp(MINIMUM_TARGET));
}

} // namespace tamzo::Scenario

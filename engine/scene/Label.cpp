/*
 * Resolves a label's text or caption, converts its tags and lays the result out in a child Text
 * item. Changes of content go through Rebuild, which resolves the string again and then calls
 * Relayout; changes of style go straight to Relayout. Relayout calls Layout at once when the label
 * is visible, or leaves a pending mark that itemChange acts on when it shows. Layout measures by
 * writing properties to the view and reading its implicit size back, so the view holds trial
 * values until the last steps.
 */
#include "engine/scene/Label.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/RichText.h"
#include "engine/scene/SceneLog.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <cmath>
#include <map>

namespace tamzo::Engine {

namespace {
// Values of Qt Quick's Text enumerations.
constexpr int PlainText = 0;
constexpr int StyledText = 4;
constexpr int NoWrap = 0;
constexpr int WrapAtWordsOrAnywhere = 4;
constexpr int ProportionalHeight = 0;

// Makes the Text item that draws a label. The component is compiled once per engine and owned by
// it; the QPointer turns null when the engine dies, so a later engine at the same address gets a
// new component. The parents are set between beginCreate and completeCreate, so the item is
// already in place when its creation completes, and the label owns it.
QQuickItem* MakeView(QQmlEngine* engine, QQuickItem* parent)
{
    static std::map<QQmlEngine*, QPointer<QQmlComponent>> components;
    auto& component = components[engine];
    if (!component) {
        component = new QQmlComponent(engine, engine);
        component->setData(
            "import QtQuick\nText { elide: Text.ElideNone; textFormat: Text.PlainText }", QUrl());
    }
    auto* view = qobject_cast<QQuickItem*>(component->beginCreate(engine->rootContext()));
    if (view == nullptr)
        return nullptr;
    view->setParentItem(parent);
    view->setParent(parent);
    // A label has no links: touches pass through it to what it sits on.
    view->setAcceptedMouseButtons(Qt::NoButton);
    component->completeCreate();
    return view;
}

qreal Real(const QQuickItem* item, const char* name)
{
    return item->property(name).toReal();
}
} // namespace

Label::Label(QQuickItem* parent)
    : QQuickItem(parent)
{
    _font.setPixelSize(14);
}

Label::~Label() = default;

void Label::componentComplete()
{
    QQuickItem::componentComplete();
    // A literal text does not depend on the language, so only a label with a caption is rebuilt.
    _languageWatch = LocalizationSystem::Current().SelectedLocaleChanged.Connect([this](const std::string&) {
        if (!_caption.isEmpty())
            Rebuild();
    });
    Rebuild();
}

// The text is stored even while a caption hides it, and shows again once the caption is cleared.
// OnTextWritten runs for an equal text too, and after the rebuild, so an override sees the new
// state.
void Label::SetText(const QString& text)
{
    const bool changed = text != _text;
    _text = text;
    if (changed) {
        emit textChanged();
        if (_caption.isEmpty())
            Rebuild();
    }
    OnTextWritten(changed);
}

void Label::SetCaption(const QString& caption)
{
    if (caption == _caption)
        return;
    _caption = caption;
    emit captionChanged();
    // Not conditional on a caption being set: clearing it must bring the stored text back.
    Rebuild();
}

void Label::SetArguments(const QVariantMap& arguments)
{
    if (arguments == _arguments)
        return;
    _arguments = arguments;
    emit captionChanged();
    if (!_caption.isEmpty())
        Rebuild();
}

namespace {
// Stores the value and tells whether it differed, so that a setter given its current value neither
// signals nor lays out.
template <typename T> bool Assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace

void Label::SetPlain(bool plain)
{
    if (Assign(_plain, plain)) {
        emit styleChanged();
        // Being plain changes how the string is read, and so the displayed text too; a new layout
        // alone would leave that stale.
        Rebuild();
    }
}
void Label::SetFont(const QFont& font)
{
    if (Assign(_font, font)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetFontPixelSize(int size)
{
    QFont font = _font;
    // QFont takes only pixel sizes above 0, so 0 or less becomes 1.
    font.setPixelSize(std::max(1, size));
    SetFont(font);
}
void Label::SetColor(const QColor& color)
{
    if (Assign(_color, color)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetHorizontalAlignment(int alignment)
{
    if (Assign(_horizontal, alignment)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetVerticalAlignment(int alignment)
{
    if (Assign(_vertical, alignment)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetWrap(bool wrap)
{
    if (Assign(_wrap, wrap)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetFit(bool fit)
{
    if (Assign(_fit, fit)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetMinimumPixelSize(int size)
{
    if (Assign(_minimumPixelSize, size)) {
        emit styleChanged();
        Relayout();
    }
}
void Label::SetLineHeight(qreal lineHeight)
{
    if (Assign(_lineHeight, lineHeight)) {
        emit styleChanged();
        Relayout();
    }
}

// A caption wins over the text. One that cannot be split into table and key is logged and shown as
// it stands, which makes the mistake visible on screen.
QString Label::Resolved() const
{
    if (_caption.isEmpty())
        return _text;
    const auto parts = LocalizationSystem::SplitReference(_caption.toStdString());
    if (!parts) {
        SceneLog::Fault(this,
            QStringLiteral("%1: caption \"%2\" is no Table/key reference")
                .arg(SceneLog::Describe(this), _caption));
        return _caption;
    }
    FormatArguments arguments;
    if (!_arguments.isEmpty()) {
        NamedValues values;
        for (auto it = _arguments.cbegin(); it != _arguments.cend(); ++it)
            values[it.key().toStdString()] = it.value().toString().toStdString();
        // The values travel together as one argument, each already turned into a string: a number
        // 5 arrives as "5".
        arguments.emplace_back(std::move(values));
    }
    return QString::fromStdString(
        LocalizationSystem::Current().GetString(parts->first, parts->second, arguments));
}

// The full size in pixels, from which fitting starts. A font set in points reports no pixel size
// and is converted at 96 dots per inch: 12 points give 12 * 96 / 72 = 16 pixels.
int Label::BasePixelSize() const
{
    if (_font.pixelSize() > 0)
        return _font.pixelSize();
    if (_font.pointSizeF() > 0)
        return static_cast<int>(std::lround(_font.pointSizeF() * 96.0 / 72.0));
    return 14;
}

void Label::Rebuild()
{
    if (!isComponentComplete())
        return;
    _resolved = Resolved();
    QString displayed;
    if (_plain) {
        displayed = _resolved;
    } else {
        // Only the reader's version is needed here, so no sprite lookup is passed; ApplyText
        // converts again with one.
        const auto converted = RichText::Convert(_resolved, BasePixelSize(), {});
        displayed = converted.Plain;
    }
    if (displayed != _displayed) {
        _displayed = displayed;
        emit displayedTextChanged();
    }
    // Makes the next layout emit layoutChanged even at an unchanged font size, since the new text
    // may take another number of lines.
    _laidOut = false;
    Relayout();
}

void Label::ApplyText(int pixelSize)
{
    if (_plain) {
        _view->setProperty("textFormat", PlainText);
        _view->setProperty("text", _resolved);
        _view->setAcceptedMouseButtons(Qt::NoButton);
        return;
    }
    const auto converted = RichText::Convert(_resolved, pixelSize, &ContentFiles::Sprite);
    for (const auto& name : converted.MissingSprites)
        SceneLog::Fault(
            this, QStringLiteral("%1: no picture for <sprite=%2>").arg(SceneLog::Describe(this), name));
    _view->setProperty("textFormat", StyledText);
    _view->setProperty("text", converted.Styled);
    _view->setAcceptedMouseButtons(Qt::NoButton);
}

void Label::ApplyStyle(int pixelSize, bool wrap)
{
    QFont font = _font;
    font.setPixelSize(pixelSize);
    _view->setProperty("font", font);
    _view->setProperty("color", _color);
    _view->setProperty("horizontalAlignment", _horizontal);
    _view->setProperty("verticalAlignment", _vertical);
    _view->setProperty("wrapMode", wrap ? WrapAtWordsOrAnywhere : NoWrap);
    _view->setProperty("lineHeightMode", ProportionalHeight);
    _view->setProperty("lineHeight", _lineHeight);
    if (_resolved.contains(u'<') && !_plain)
        ApplyText(pixelSize); // sprites follow the text's size
}

// Tries a size on the view itself and leaves it there, so the caller must apply its final choice
// afterwards. Without wrapping only the width can overflow; with wrapping only the height is
// tested, and a label without a set height always fits. The slack lets a text 100.4 wide fit a
// width of 100.
bool Label::Fits(int pixelSize, bool wrap)
{
    ApplyStyle(pixelSize, wrap);
    constexpr qreal slack = 0.5;
    if (!wrap)
        return Real(_view, "implicitWidth") <= width() + slack;
    return !heightValid() || Real(_view, "implicitHeight") <= height() + slack;
}

int Label::LineCount() const
{
    return _view ? _view->property("lineCount").toInt() : 0;
}

void Label::ForceLayout()
{
    // Cleared first, so that showing the label later does not repeat this layout.
    _layoutPending = false;
    Layout();
}

void Label::Relayout()
{
    // A hidden label is laid out when it shows: a closed panel's texts cost nothing until it opens.
    if (!isVisible()) {
        _layoutPending = true;
        return;
    }
    _layoutPending = false;
    Layout();
}

void Label::Layout()
{
    // Setting the implicit size below can resize the label, which comes back here through
    // geometryChange; the flag drops that nested call.
    if (_inLayout || !isComponentComplete())
        return;
    // The text's view is made by the first layout, so a label that never shows never makes one.
    if (!_view) {
        if (QQmlEngine* engine = qmlEngine(this))
            _view = MakeView(engine, this);
        if (!_view)
            return;
    }
    _inLayout = true;
    const int base = BasePixelSize();
    ApplyText(base);

    // The natural width, on one line at the full size, is what the label asks its layout for.
    ApplyStyle(base, false);
    // Drops the width left by the previous layout, so that the measurement is not bound by it.
    _view->resetWidth();
    setImplicitWidth(std::ceil(Real(_view, "implicitWidth")));
    const qreal lineHeight = std::ceil(Real(_view, "implicitHeight"));
    // The fitting trials need the real width again, because wrapped lines break at it.
    _view->setWidth(width());

    int size = base;
    bool wrap = _wrap;
    // A layout that has not given the label its room yet (a width of 0) is no box to fit into.
    const bool boxed = widthValid() && width() > 0.0 && (!_wrap || (heightValid() && height() > 0.0));
    if (_fit && boxed) {
        // A font already smaller than the minimum is not enlarged: with a base of 10 and a minimum
        // of 12, the minimum becomes 10.
        const int minimum = std::min(_minimumPixelSize, base);
        if (!Fits(base, _wrap)) {
            // Binary search for the largest size that fits, counting on smaller text never needing
            // more room. With base 20, minimum 12 and 15 the largest that fits: 15 fits, 17 and 16
            // do not, and size stays 15. If nothing fits, size keeps the minimum it started with.
            int low = minimum;
            int high = base - 1;
            size = minimum;
            while (low <= high) {
                const int middle = (low + high) / 2;
                if (Fits(middle, _wrap)) {
                    size = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            // Still too long at the smallest size: wrap rather than cut.
            if (!Fits(size, _wrap) && !_wrap)
                wrap = true;
        }
    }
    // The last trial may have left another size on the view.
    ApplyStyle(size, wrap);
    _view->setWidth(width());
    const qreal textHeight = std::ceil(Real(_view, "implicitHeight"));
    _view->setHeight(heightValid() ? std::max(height(), textHeight) : textHeight);
    // The view is taller than the label here, so its own centring no longer centres it in the
    // label. Text 30 high in a label 20 high gets y = -5 and overflows equally above and below.
    if (heightValid() && textHeight > height() && _vertical == Qt::AlignVCenter)
        _view->setY((height() - textHeight) / 2.0);
    else
        _view->setY(0);
    // A one-line label keeps the height of its full size while it shrinks, so that fitting never moves
    // the layout around it (which would then fit it again).
    setImplicitHeight(_wrap || wrap ? textHeight : std::max(lineHeight, textHeight));
    const bool changed = size != _fittedSize || !_laidOut;
    _fittedSize = size;
    _laidOut = true;
    // Released before the signal, so that a handler which changes the label gets a new layout.
    _inLayout = false;
    if (changed)
        emit layoutChanged();
}

void Label::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A label taken out of its window (its scene closing) is not laid out.
    if (change == ItemVisibleHasChanged && value.boolValue && _layoutPending && window() != nullptr)
        Relayout();
}

void Label::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes nothing about how the text breaks or fits.
    if (newGeometry.size() != oldGeometry.size())
        Relayout();
}

} // namespace tamzo::Engine

#pragma once

#include "engine/core/Lifetime.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Engine {

/// A text on screen: what components write to and scenes style.
///
/// Its text understands the game's own tags (`RichText`) unless it is `plain`, which is how a text that
/// a player typed is shown: never read as markup. Typed text set into a text with tags (a name in a
/// greeting) goes through `RichText::Literal` first. A `caption` is a "Table/key" reference, looked up in
/// the selected language and looked up again when the language changes.
///
/// A label never cuts its text. It wraps at its width; with `fit` it shrinks its font, down to
/// `minimumPixelSize`, until the text fits its box; a text that does not fit even then wraps and grows.
class Label : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption NOTIFY captionChanged)
    /// Named values for the caption's placeholders (`{price}`).
    Q_PROPERTY(QVariantMap arguments READ Arguments WRITE SetArguments NOTIFY captionChanged)
    Q_PROPERTY(bool plain READ Plain WRITE SetPlain NOTIFY styleChanged)
    Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY styleChanged)
    /// Qt.AlignLeft, Qt.AlignHCenter, Qt.AlignRight.
    Q_PROPERTY(
        int horizontalAlignment READ HorizontalAlignment WRITE SetHorizontalAlignment NOTIFY styleChanged)
    /// Qt.AlignTop, Qt.AlignVCenter, Qt.AlignBottom.
    Q_PROPERTY(int verticalAlignment READ VerticalAlignment WRITE SetVerticalAlignment NOTIFY styleChanged)
    Q_PROPERTY(bool wrap READ Wrap WRITE SetWrap NOTIFY styleChanged)
    Q_PROPERTY(bool fit READ Fit WRITE SetFit NOTIFY styleChanged)
    Q_PROPERTY(int minimumPixelSize READ MinimumPixelSize WRITE SetMinimumPixelSize NOTIFY styleChanged)
    Q_PROPERTY(qreal lineHeight READ LineHeight WRITE SetLineHeight NOTIFY styleChanged)
    /// The text as a reader sees it: tags and pictures left out.
    Q_PROPERTY(QString displayedText READ DisplayedText NOTIFY displayedTextChanged)
    Q_PROPERTY(int fittedPixelSize READ FittedPixelSize NOTIFY layoutChanged)
    Q_PROPERTY(int lineCount READ LineCount NOTIFY layoutChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    [[nodiscard]] const QString& Text() const { return _text; }
    void SetText(const QString& text);
    [[nodiscard]] const QString& Caption() const { return _caption; }
    void SetCaption(const QString& caption);
    [[nodiscard]] const QVariantMap& Arguments() const { return _arguments; }
    void SetArguments(const QVariantMap& arguments);

    [[nodiscard]] bool Plain() const { return _plain; }
    void SetPlain(bool plain);
    [[nodiscard]] const QFont& Font() const { return _font; }
    void SetFont(const QFont& font);
    void SetFontPixelSize(int size);
    [[nodiscard]] const QColor& Color() const { return _color; }
    void SetColor(const QColor& color);
    [[nodiscard]] int HorizontalAlignment() const { return _horizontal; }
    void SetHorizontalAlignment(int alignment);
    [[nodiscard]] int VerticalAlignment() const { return _vertical; }
    void SetVerticalAlignment(int alignment);
    [[nodiscard]] bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    [[nodiscard]] bool Fit() const { return _fit; }
    void SetFit(bool fit);
    [[nodiscard]] int MinimumPixelSize() const { return _minimumPixelSize; }
    void SetMinimumPixelSize(int size);
    [[nodiscard]] qreal LineHeight() const { return _lineHeight; }
    void SetLineHeight(qreal lineHeight);

    [[nodiscard]] const QString& DisplayedText() const { return _displayed; }
    /// The font size in use: the font's own, or what fitting chose.
    [[nodiscard]] int FittedPixelSize() const { return _fittedSize; }
    [[nodiscard]] int LineCount() const;

    /// Lays the text out now (fitting included), hidden or not, instead of when it next shows.
    void ForceLayout();

signals:
    void textChanged();
    void captionChanged();
    void styleChanged();
    void displayedTextChanged();
    void layoutChanged();

protected:
    /// Every write of the text, `changed` telling whether it differed: for labels that publish their text.
    virtual void OnTextWritten(bool changed) { (void)changed; }

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Rebuild();
    void Relayout();
    void Layout();
    void ApplyText(int pixelSize);
    void ApplyStyle(int pixelSize, bool wrap);
    [[nodiscard]] bool Fits(int pixelSize, bool wrap);
    [[nodiscard]] int BasePixelSize() const;
    [[nodiscard]] QString Resolved() const;

    QString _text;
    QString _caption;
    QVariantMap _arguments;
    bool _plain = false;
    QFont _font;
    QColor _color = Qt::black;
    int _horizontal = Qt::AlignLeft;
    int _vertical = Qt::AlignTop;
    bool _wrap = true;
    bool _fit = false;
    int _minimumPixelSize = 12;
    qreal _lineHeight = 1.0;

    QString _resolved;
    QString _displayed;
    int _fittedSize = 0;
    bool _laidOut = false;
    bool _inLayout = false;
    /// A layout asked for while the label was hidden, made when it shows.
    bool _layoutPending = false;
    QPointer<QQuickItem> _view;
    Subscription _languageWatch;
};

} // namespace tamzo::Engine

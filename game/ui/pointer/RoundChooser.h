#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace tamzo::Gameplay {

/// The dial: the player sets a whole number (an amount of money, a span of time) by turning a finger
/// around the dial's centre, clockwise from the top, then confirms or cancels. The sleep's alarm is one.
class RoundChooser : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The dial's panel, shown while it is open.
    Q_PROPERTY(QQuickItem* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::UILineDrawer* lineDrawer MEMBER _lineDrawer REQUIRED)
    /// At the dial's centre.
    Q_PROPERTY(QQuickItem* lineDrawerTransform MEMBER _lineDrawerTransform REQUIRED)
    Q_PROPERTY(QList<QColor> colorArray MEMBER _colorArray REQUIRED)
    Q_PROPERTY(QQuickItem* actionTextTmp MEMBER _actionTextTmp REQUIRED)
    Q_PROPERTY(QQuickItem* valueTextTmp MEMBER _valueTextTmp REQUIRED)
    Q_PROPERTY(QString hourString MEMBER _hourString REQUIRED)
    Q_PROPERTY(QString minuteString MEMBER _minuteString REQUIRED)
    Q_PROPERTY(QString moneyString MEMBER _moneyString REQUIRED)
    Q_PROPERTY(int value READ Value NOTIFY valueChanged)

public:
    enum class Format
    {
        None = 0,
        Time = 1,
        Money = 2
    };
    Q_ENUM(Format)
    struct RoundChooserData
    {
        QString ActionText;
        /// x: the value at the start of the dial, y: at its end.
        QPointF Range;
        Format FormatAs = Format::None;
        bool IsApproximate = false;
    };
    struct RoundChooserResult
    {
        int Value = 0;
        bool Result = false;
    };

    explicit RoundChooser(QObject* parent = nullptr);

    Q_INVOKABLE void Initialize(QQuickItem* camera);
    void Open(RoundChooserData data, Engine::Callback<RoundChooserResult> onResult);
    Q_INVOKABLE void Close(bool result);
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();
    void SetFill(float fill);

    [[nodiscard]] int Value() const { return _value; }
    [[nodiscard]] bool IsOpen() const { return _panelAnimator && _panelAnimator->isVisible(); }

signals:
    void valueChanged();

protected:
    void Start() override;

private:
    void ApplyFill(float fill);
    void UpdateDial();

    QPointer<QQuickItem> _camera;
    QPointF _lastPointPosition;
    RoundChooserData _data;
    int _value = 0;
    Engine::Callback<RoundChooserResult> _onResult;
    Engine::Subscription _updater;
    bool _isActive = false;
    float _previousFill = 1.0F;
    QPointer<QQuickItem> _panelAnimator;
    QPointer<UI::UILineDrawer> _lineDrawer;
    QPointer<QQuickItem> _lineDrawerTransform;
    QList<QColor> _colorArray;
    QPointer<QQuickItem> _actionTextTmp;
    QPointer<QQuickItem> _valueTextTmp;
    QString _hourString;
    QString _minuteString;
    QString _moneyString;
};

} // namespace tamzo::Gameplay

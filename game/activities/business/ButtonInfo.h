#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::UI {

/// One action of the business centre's dialogue (`BuisnessCenter::ButtonInfo`): its button and the
/// assistant's answer to it.
class ButtonInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// "Table/key" of the button's label.
    Q_PROPERTY(QString text MEMBER Text REQUIRED)
    /// The assistant's face while answering, by name: "Happy".
    Q_PROPERTY(QString assistantState MEMBER AssistantState REQUIRED)
    /// "Table/key" of the answer; it may name the centre's figures (`{OpenBuisnessStr}`).
    Q_PROPERTY(QString assistantLine MEMBER AssistantLine REQUIRED)
    Q_PROPERTY(QColor color MEMBER Color REQUIRED)

public:
    using QObject::QObject;

    QString Text;
    QString AssistantState;
    QString AssistantLine;
    QColor Color;
};

} // namespace tamzo::UI

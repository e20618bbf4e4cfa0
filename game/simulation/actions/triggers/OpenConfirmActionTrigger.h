#pragma once

#include "engine/core/StringFormat.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/services/ConfirmAction.h"

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tamzo::Gameplay {

/// Asks a yes/no (or ok) question, or for a text, through the shared dialog, and turns the answer into
/// scene events.
class OpenConfirmActionTrigger : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// "Table/key" of the header and the content, as two parts separated by "|".
    Q_PROPERTY(QString localizedStringCode READ LocalizedStringCode WRITE ChangeString REQUIRED)
    Q_PROPERTY(QColor color MEMBER _color)
    Q_PROPERTY(tamzo::UI::ConfirmAction::Result result MEMBER _result)
    Q_PROPERTY(tamzo::UI::ConfirmAction::Type type MEMBER _type)
    /// For a text question: `{ placeholder: "Table/key", characterLimit: 20, type: 0 }`.
    Q_PROPERTY(QVariantMap inputSettings MEMBER _inputSettings)

public:
    using Engine::Behaviour::Behaviour;

    /// Opens the dialog; `args` fill the text's named placeholders.
    void Trigger(const std::optional<Engine::NamedValues>& args);
    Q_INVOKABLE void Trigger() { Trigger(std::nullopt); }
    Q_INVOKABLE void Trigger(const QVariantMap& args);
    /// Points the dialog at another text, for components that ask several questions with one dialog.
    Q_INVOKABLE void ChangeString(const QString& localizedStringCode)
    {
        _localizedStringCode = localizedStringCode;
    }
    [[nodiscard]] QString LocalizedStringCode() const { return _localizedStringCode; }

    Engine::Inject<UI::ConfirmAction> _confirmAction {this, "confirmAction"};

signals:
    void answerYesEvent();
    void answerNoEvent();
    /// The typed text of a text question.
    void inputAnswer(QString text);

private:
    void OnAnswer(bool answer);

    QString _localizedStringCode;
    QColor _color {Qt::white};
    UI::ConfirmAction::Result _result = UI::ConfirmAction::Result::Bool;
    UI::ConfirmAction::Type _type = UI::ConfirmAction::Type::YesOrNo;
    QVariantMap _inputSettings;
};

} // namespace tamzo::Gameplay

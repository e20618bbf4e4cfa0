#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Label.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/PanelAnimator.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace tamzo::UI {

/// The game's question: a dialog with a header in the caller's colour, a line of text or a text field,
/// and Yes and No, or Ok. The answer buttons call `GiveAnswer`.
///
/// A text answer must be three characters or more, or the dialog stays open and says so. No cancels a
/// text question: whatever was typed, nothing of it is delivered.
class ConfirmAction : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        tamzo::Animations::PanelAnimator* panelController MEMBER _panelController NOTIFY changed REQUIRED)
    Q_PROPERTY(QQuickItem* panelHeadImage MEMBER _panelHeadImage NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::Audio::SoundPlayer* soundPlayer MEMBER _soundPlayer NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* header MEMBER _header NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* content MEMBER _content NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* answerYes MEMBER _answerYes NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* answerNo MEMBER _answerNo NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* answerOk MEMBER _answerOk NOTIFY changed REQUIRED)
    /// The text field: an item with `text`, `placeholderText` and `maximumLength`.
    Q_PROPERTY(QQuickItem* inputTmp MEMBER _inputTmp NOTIFY changed REQUIRED)
    Q_PROPERTY(tamzo::UI::AdaptiveMessage* adaptiveMessage MEMBER _adaptiveMessage NOTIFY changed REQUIRED)
    /// "Table/key" of the message shown for a text that is too short.
    Q_PROPERTY(QString inputError MEMBER _inputError NOTIFY changed REQUIRED)

public:
    enum class Type
    {
        Ok,
        YesOrNo
    };
    Q_ENUM(Type)
    enum class Result
    {
        Bool,
        String
    };
    Q_ENUM(Result)
    /// What a text field is for; carried with the question, not applied by the dialog.
    enum class ContentType
    {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    Q_ENUM(ContentType)

    /// A question with a text field.
    struct InputFieldSettings
    {
        QString Placeholder;
        int CharacterLimit = 0;
        ContentType Type = ContentType::Standard;
        /// Gets the typed text when the player answers yes (or ok) with one long enough.
        Engine::Callback<QString> OnAnswer;
    };

    static constexpr int MINIMUM_INPUT_LENGTH = 3;

    explicit ConfirmAction(QObject* parent = nullptr);
    ~ConfirmAction() override;

    /// A question answered with buttons.
    void Open(const QString& header, const QString& content, Type type, const QColor& color,
        Engine::Callback<bool> onAnswer);
    /// A question answered with a text.
    void Open(const QString& header, InputFieldSettings settings, Type type, const QColor& color,
        Engine::Callback<bool> onAnswer);
    Q_INVOKABLE void GiveAnswer(bool result);

signals:
    void changed();

private:
    void OpenGeneral(const QString& header, Type type, const QColor& color, Engine::Callback<bool> onAnswer);
    [[nodiscard]] QString InputText() const;

    Engine::Callback<bool> _onAnswer;
    Engine::Callback<QString> _onInputAnswer;
    Result _result = Result::Bool;
    QPointer<Animations::PanelAnimator> _panelController;
    QPointer<QQuickItem> _panelHeadImage;
    QPointer<Audio::SoundPlayer> _soundPlayer;
    QPointer<Engine::Label> _header;
    QPointer<Engine::Label> _content;
    QPointer<ButtonEventTrigger> _answerYes;
    QPointer<ButtonEventTrigger> _answerNo;
    QPointer<ButtonEventTrigger> _answerOk;
    QPointer<QQuickItem> _inputTmp;
    QPointer<AdaptiveMessage> _adaptiveMessage;
    QString _inputError;
};

} // namespace tamzo::UI

/*
 * Asks one question at a time through a shared dialog. Each `Open` starts the panel, notes in
 * `_result` which kind of answer is expected and fills its own part; `OpenGeneral` then sets the
 * header, colour, buttons and answer callback common to both. `GiveAnswer` reads `_result` to
 * decide whether a typed text must be checked and delivered before the dialog closes.
 */
#include "game/ui/services/ConfirmAction.h"

#include "framework/localization/LocalizationManager.h"

namespace tamzo::UI {

ConfirmAction::ConfirmAction(QObject* parent)
    : Behaviour(parent)
{ }

ConfirmAction::~ConfirmAction() = default;

void ConfirmAction::Open(const QString& header, const QString& content, Type type, const QColor& color,
    Engine::Callback<bool> onAnswer)
{
    if (_panelController)
        _panelController->Open();
    // With Bool, `GiveAnswer` skips the text check and goes straight to closing.
    _result = Result::Bool;
    if (_soundPlayer)
        (void)_soundPlayer->PlayAndGetHelper();
    if (_content)
        _content->SetText(content);
    OpenGeneral(header, type, color, std::move(onAnswer));
    if (_inputTmp)
        _inputTmp->setVisible(false);
}

void ConfirmAction::Open(const QString& header, InputFieldSettings settings, Type type, const QColor& color,
    Engine::Callback<bool> onAnswer)
{
    if (_panelController)
        _panelController->Open();
    _result = Result::String;
    _onInputAnswer = std::move(settings.OnAnswer);
    if (_inputTmp) {
        _inputTmp->setProperty("placeholderText", settings.Placeholder);
        if (settings.CharacterLimit > 0)
            _inputTmp->setProperty("maximumLength", settings.CharacterLimit);
        // Emptied at each opening, so that the text typed for an earlier question is not taken as
        // the answer to this one.
        _inputTmp->setProperty("text", QString());
        _inputTmp->setVisible(true);
    }
    OpenGeneral(header, type, color, std::move(onAnswer));
}

void ConfirmAction::OpenGeneral(
    const QString& header, Type type, const QColor& color, Engine::Callback<bool> onAnswer)
{
    if (_header)
        _header->SetText(header);
    if (_panelHeadImage)
        _panelHeadImage->setProperty("color", color);
    const bool yesOrNo = type == Type::YesOrNo;
    if (_answerYes)
        _answerYes->setVisible(yesOrNo);
    if (_answerNo)
        _answerNo->setVisible(yesOrNo);
    if (_answerOk)
        _answerOk->setVisible(!yesOrNo);
    _onAnswer = std::move(onAnswer);
}

QString ConfirmAction::InputText() const
{
    // Without a field the text is empty, which `GiveAnswer` treats as too short.
    return _inputTmp ? _inputTmp->property("text").toString() : QString();
}

void ConfirmAction::GiveAnswer(bool result)
{
    if (_result == Result::String && result) {
        const QString text = InputText();
        // The text is counted as typed, spaces included. "ab" has size 2, below 3: the message
        // shows and neither callback runs. "abc" passes, and `_onInputAnswer` gets it before
        // `_onAnswer` gets true.
        if (text.size() < MINIMUM_INPUT_LENGTH) {
            if (_adaptiveMessage)
                _adaptiveMessage->Show(QString::fromStdString(
                    Localization::LocalizationManager::GetString(_inputError.toStdString())));
            return;
        }
        _onInputAnswer(text);
    }
    if (_panelController)
        _panelController->Close();
    // Comes after `Close`, which in the other order would close a question the callback had just
    // opened.
    _onAnswer(result);
}

} // namespace tamzo::UI

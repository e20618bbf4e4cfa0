/*
 * Turns a localized "header|content" text into a dialog question and the user's reply into
 * signals. The overloads of Trigger meet in the one that takes optional named values, which
 * resolves the text and opens the dialog in its yes/no or text form.
 */
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"

namespace tamzo::Gameplay {

void OpenConfirmActionTrigger::Trigger(const QVariantMap& args)
{
    Engine::NamedValues values;
    for (auto it = args.begin(); it != args.end(); ++it)
        values[it.key().toStdString()] = it.value().toString().toStdString();
    // An empty map is passed on as no arguments at all.
    Trigger(values.empty() ? std::nullopt : std::optional<Engine::NamedValues>(std::move(values)));
}

void OpenConfirmActionTrigger::Trigger(const std::optional<Engine::NamedValues>& args)
{
    if (!_confirmAction) {
        Engine::Log::Warning(
            "OpenConfirmActionTrigger: no dialog to ask " + _localizedStringCode.toStdString());
        return;
    }
    Localization::LocalizationManager::Arguments arguments;
    if (args && !args->empty())
        arguments = Engine::FormatArguments {*args};
    // "Quit?|Progress is kept" gives the header "Quit?" and the content "Progress is kept"; a text
    // with no second part leaves the content empty.
    const auto parts = Localization::LocalizationManager::GetStringsBySpliting(
        _localizedStringCode.toStdString(), arguments);
    const QString header = parts.empty() ? QString() : QString::fromStdString(parts[0]);
    const QString content = parts.size() > 1 ? QString::fromStdString(parts[1]) : QString();
    Engine::Callback<bool> onAnswer(this, [this](bool answer) { OnAnswer(answer); });

    switch (_result) {
    case UI::ConfirmAction::Result::Bool:
        _confirmAction->Open(header, content, _type, _color, onAnswer);
        break;
    // A text question passes the input settings where the content would go, so only the header
    // part of the text is used. Keys absent from _inputSettings read as an empty string or 0.
    case UI::ConfirmAction::Result::String: {
        UI::ConfirmAction::InputFieldSettings settings;
        settings.Placeholder = QString::fromStdString(Localization::LocalizationManager::GetString(
            _inputSettings.value("placeholder").toString().toStdString()));
        settings.CharacterLimit = _inputSettings.value("characterLimit").toInt();
        settings.Type = static_cast<UI::ConfirmAction::ContentType>(_inputSettings.value("type").toInt());
        settings.OnAnswer
            = Engine::Callback<QString>(this, [this](const QString& text) { emit inputAnswer(text); });
        _confirmAction->Open(header, settings, _type, _color, onAnswer);
        break;
    }
    }
}

void OpenConfirmActionTrigger::OnAnswer(bool answer)
{
    if (answer)
        emit answerYesEvent();
    else
        emit answerNoEvent();
}

} // namespace tamzo::Gameplay

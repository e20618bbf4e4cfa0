/*
 * Keeps the savings label in step with the settings record and the language. The last amount is
 * remembered, so a language change can redraw the label without a new value.
 */
#include "app/menu/MenuInstaller.h"

#include "game/model/save/UserData.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::Animations {

void MenuInstaller::Initialize()
{
    Follow();
    _settings->OnAuth.Subscribe(*this, [this] { Follow(); });
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) { Show(); });
}

void MenuInstaller::Follow()
{
    // Drops the subscription to the earlier record, so that only the current one drives the label.
    _record.Clear();
    const auto settings = std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings());
    if (settings == nullptr)
        return;
    settings->Intercurrency.Subscribe(_record, [this](int value) {
        _shown = value;
        Show();
    });
}

void MenuInstaller::Show()
{
    UI::SetText(_intercurrencyTmp, std::to_string(_shown) + " " + UI::Localized(_currency));
}

} // namespace tamzo::Animations

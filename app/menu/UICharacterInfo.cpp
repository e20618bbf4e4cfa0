/*
 * Shows one save slot as a card with portrait, name, colour, level, day and health status.
 * FillInfo keeps the save and draws it, or hides the card when given none, and the start panel
 * reads the same save, info line and portrait back from here. Start loads the pictures that
 * FillInfo picks from by index.
 */
#include "app/menu/UICharacterInfo.h"

#include "app/bootstrap/NamedAssets.h"
#include "app/menu/PlayerName.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

namespace {
// The component sits inside the card it controls, so the card is its parent; null when the parent
// is not a visual item.
QQuickItem* CardOf(QObject* component)
{
    auto* item = qobject_cast<QQuickItem*>(component->parent());
    return item;
}
} // namespace

void UICharacterInfo::Start()
{
    CharacterPortraits = App::NamedAssets::Pictures(*_content, _characterPortraits, this);
    StatusesSpriteArray = App::NamedAssets::Pictures(*_content, _statusesSpriteArray, this);
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) { SetText(_info, CharacterInfo()); });
}

void UICharacterInfo::FillInfo(std::shared_ptr<Save::SlotSave> save)
{
    Save = std::move(save);
    if (auto* card = CardOf(this))
        card->setVisible(Save != nullptr);
    // The old texts and pictures stay in the hidden card and are overwritten by the next save.
    if (Save == nullptr)
        return;
    const auto& player = *Save->Player;
    SetSprite(_portrait, PortraitOf(Save->Slot()));
    SetText(_name, App::PlayerName::Shown(player.Name.Value()));
    if (_button)
        _button->setProperty("color", Addons::Extensions::ToQColor(player.Color));
    SetText(_info, CharacterInfo());
    const int status = StatusIndex();
    if (status < StatusesSpriteArray.size())
        SetSprite(_status, StatusesSpriteArray[status]);
}

void UICharacterInfo::Hide()
{
    if (auto* card = CardOf(this))
        card->setVisible(false);
}

std::string UICharacterInfo::CharacterInfo() const
{
    // A language change also reaches cards without a save, so this has to be handled.
    if (Save == nullptr)
        return {};
    return std::to_string(Save->Player->Leveling->Level().Value()) + " " + Localized(_levelLocalized) + ", "
        + std::to_string(Save->World->DayNumber.Value()) + " " + Localized(_dayLocalized);
}

QUrl UICharacterInfo::PortraitOf(int slot) const
{
    return slot >= 0 && slot < CharacterPortraits.size() ? CharacterPortraits[slot] : QUrl();
}

// Picks the status picture from health: 10 or 0 gives 0, -40 gives 1, and -100 or lower gives 2. A
// player without a health attribute counts as 0.
int UICharacterInfo::StatusIndex() const
{
    const auto& attributes = Save->Player->Attributes;
    const auto health = attributes.find(Gameplay::Attributable::AttributeType::Health);
    if (health == attributes.end())
        return 0;
    const float value = health->second->Value().Value();
    if (value <= -100.0F)
        return 2;
    return value < 0.0F ? 1 : 0;
}

} // namespace tamzo::UI

/*
 * Connects the saved player to the widgets that show it. Initialize() subscribes to values, rate
 * tables, money and the locale, and the handlers push each change on to the widgets. Money
 * previews only rewrite labels: the saved amount is never touched, so hiding one just writes that
 * amount again. The attribute bars can also move between two parents without shifting on screen.
 */
#include "game/ui/hud/UIPlayer.h"

#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::UI {

using Addons::Extensions;

UIPlayer::UIPlayer(QObject* parent)
    : Behaviour(parent)
{ }

void UIPlayer::Initialize()
{
    if (!IsStarted())
        return; // its scope could not give it a slot, and said so
    const auto& player = *_save->Player;
    for (const auto& [type, attribute] : player.Attributes) {
        const auto kind = type;
        attribute->Value().Subscribe(this, [this, kind](float value) {
            if (UIAttributes)
                UIAttributes->SetAttribute(kind, value);
        });
        // The arrows hear only changes of the table, so they show nothing until the first one.
        const auto* source = attribute.get();
        // The rate is summed afresh from the attribute on any kind of table change, so one handler
        // serves all four signals. It holds a raw pointer, so the attribute must outlive these
        // subscriptions.
        auto rates = [this, kind, source] {
            if (UIAttributesStatuses)
                UIAttributesStatuses->SetStatus(kind, source->PerMinuteSummary());
        };
        const auto& table = attribute->PerMinute();
        table.Added.Subscribe(this, rates);
        table.Removed.Subscribe(this, rates);
        table.Replaced.Subscribe(this, rates);
        table.Reset.Subscribe(this, rates);
    }
    player.Money.Subscribe(this, &UIPlayer::SetMoney);
    // The currency word is a word of the language.
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) { SetMoney(_save->Player->Money.Value()); });
}

std::string UIPlayer::MoneyText(int amount) const
{
    return Extensions::FormatAsMoney(amount) + " " + Localized(_currencyAbbreviated);
}

void UIPlayer::SetMoney(int amount)
{
    SetText(_moneyTmp, MoneyText(amount));
}

void UIPlayer::ShowPreMoney(int change)
{
    if (change == 0)
        return;
    if (_preMoneyAnimator)
        _preMoneyAnimator->Open();
    // Stopped before the pattern and text are replaced, then played again at the end, so a second
    // preview starts its animation anew.
    if (_preMoneyAnimation)
        _preMoneyAnimation->Stop();
    std::string text = change > 0 ? Extensions::GetNumberSymbol(change) : std::string();
    if (auto* pattern = change > 0 ? _positiveAnimatedText.data() : _negativeAnimatedText.data();
        pattern != nullptr && _preMoneyAnimation)
        _preMoneyAnimation->Copy(pattern->GetPattern());
    text += MoneyText(change);
    SetText(_preMoneyTmp, text);
    if (_preMoneyAnimation)
        _preMoneyAnimation->Play();
    // The main label shows the outcome: with 500 saved and a change of -120 it reads 380.
    SetText(_moneyTmp, MoneyText(_save->Player->Money.Value() + change));
}

void UIPlayer::HidePreMoney()
{
    if (_preMoneyAnimator)
        _preMoneyAnimator->Close();
    SetMoney(_save->Player->Money.Value());
}

void UIPlayer::MoveAttributes(QQuickItem* parent, bool blockTouches)
{
    if (_raycastBlocker)
        _raycastBlocker->setEnabled(blockTouches);
    if (!_attributesLayout || parent == nullptr)
        return;
    // Where it shows on screen stays put: only the parent, and so the drawing order, changes.
    const QPointF scene = _attributesLayout->mapToScene(QPointF());
    // The scene position has to be taken before this call, since a new parent leaves x and y as
    // they were. An item at (10, 20) in a parent at (100, 0) is at (110, 20) in the scene; under
    // an unscaled parent at (0, 50) it becomes (110, -30).
    _attributesLayout->setParentItem(parent);
    _attributesLayout->setPosition(parent->mapFromScene(scene));
    const auto children = parent->childItems();
    // The layout is among these children by now, and an item cannot be stacked after itself. Going
    // after the last one draws it over siblings of equal z.
    if (!children.isEmpty() && children.last() != _attributesLayout)
        _attributesLayout->stackAfter(children.last());
}

void UIPlayer::SetAttributesParentUpperPanels()
{
    MoveAttributes(_uiPanels, false);
}

void UIPlayer::RestoreAttributesParent()
{
    MoveAttributes(_uiControl, true);
}

} // namespace tamzo::UI

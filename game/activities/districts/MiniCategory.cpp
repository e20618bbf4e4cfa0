/*
 * Fills a panel with one mini category and gives each of its buttons the steps of the matching
 * action. SetButtons pairs buttons with their sequences; Setup looks up the category, sets the
 * caption and colours, and matches buttons to actions by position. BuildSteps turns the action's
 * data into the steps that go into the button's sequence.
 */
#include "game/activities/districts/MiniCategory.h"

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/scene/SceneLog.h"
#include "framework/addons/Extensions.h"
#include "game/simulation/actions/steps/AddAttributesConstructable.h"
#include "game/simulation/actions/steps/AddRandomEffectsConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/PlaySoundConstructable.h"

#include <QColor>
#include <QMetaEnum>

#include <memory>

namespace tamzo::Gameplay {

MiniCategory::MiniCategory(QObject* parent)
    : Behaviour(parent)
{ }

void MiniCategory::SetButtons(const QVariantList& buttons)
{
    _authored = buttons;
    // Positions matter later: a rejected entry leaves no gap, so the buttons after it move up by
    // one action.
    _buttons.clear();
    for (const QVariant& entry : buttons) {
        const QVariantMap fields = entry.toMap();
        auto* button
            = qobject_cast<UI::UITextButton*>(fields.value(QStringLiteral("button")).value<QObject*>());
        auto* sequence = qobject_cast<GameTriggersConstructor*>(
            fields.value(QStringLiteral("constructor")).value<QObject*>());
        if (button == nullptr || sequence == nullptr) {
            Engine::SceneLog::Fault(this,
                Engine::SceneLog::Describe(this)
                    + QStringLiteral(
                        ": every entry of 'buttons' needs a 'button' and a 'constructor' sequence"));
            continue;
        }
        _buttons.push_back({button, sequence});
    }
}

GameTriggersConstructor::Steps MiniCategory::BuildSteps(
    const GameData::MiniCategorySO::MiniCategoryAction& action, GameTriggersConstructor* sequence) const
{
    // The steps are listed as payment, sound, random effect, attributes. The first three are added
    // only if the action asks for them.
    GameTriggersConstructor::Steps steps;
    if (action.Price > 0) {
        auto pay = std::make_shared<MoneyOperationsConstructable>();
        // The price becomes a negative amount: a price of 50 is passed as -50. A free action gets
        // no money step at all.
        pay->Build(sequence, -action.Price, _noMoneySequence);
        steps.push_back(std::move(pay));
    }
    if (action.PlaySound) {
        auto sound = std::make_shared<PlaySoundConstructable>();
        sound->Build(sequence, action.Sound, _soundPlayer);
        steps.push_back(std::move(sound));
    }
    if (action.EffectChance > 0.0F) {
        auto effect = std::make_shared<AddRandomEffectsConstructable>();
        effect->Build(sequence, action.EffectChance, action.Effects, _messageTrigger);
        steps.push_back(std::move(effect));
    }
    // The configured ranges are rebuilt as the engine's vector type, keyed by the same attribute,
    // with x and y kept as they are.
    AddAttributesConstructable::Ranges ranges;
    for (const auto& [type, range] : action.Attributes)
        ranges[type] = Engine::Vector2 {range.x, range.y};
    // Added even when there are no ranges, so the list for an offered action is never empty.
    auto attributes = std::make_shared<AddAttributesConstructable>();
    attributes->Build(sequence, std::move(ranges));
    steps.push_back(std::move(attributes));
    return steps;
}

void MiniCategory::Setup(MiniCategoryType type)
{
    if (_panelAnimator)
        _panelAnimator->Open();
    const auto found = _categorysDict->MiniCategorys.find(type);
    if (found == _categorysDict->MiniCategorys.end()) {
        Engine::Log::Error("MiniCategory: no mini category asset for "
            + std::string(QMetaEnum::fromType<MiniCategoryType>().valueToKey(static_cast<int>(type))));
        return;
    }
    const auto& category = found->second;
    // The name is stored before the signal, so a listener reads the new category.
    _categoryName
        = QString::fromLatin1(QMetaEnum::fromType<MiniCategoryType>().valueToKey(static_cast<int>(type)));
    emit categoryChanged();
    if (_categoryTmp)
        _categoryTmp->SetCaption(QString::fromStdString(category.Name.ToText()));
    if (_categoryBackground)
        _categoryBackground->setProperty("color", Addons::Extensions::ToQColor(category.MainColor));
    if (_categoryOutline)
        _categoryOutline->setProperty("color", Addons::Extensions::ToQColor(category.DesColor));
    // Runs over the buttons, not the actions: with 3 buttons and 2 actions the third is hidden,
    // while actions beyond the last button are not shown.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        auto& [button, sequence] = _buttons[i];
        // Stays empty for a button without an action.
        GameTriggersConstructor::Steps steps;
        const bool offered = i < category.Actions.size();
        if (offered && sequence)
            steps = BuildSteps(category.Actions[i], sequence);
        if (button) {
            // The item that hosts the button is what gets hidden.
            if (auto* item = button->HostItem())
                item->setVisible(offered);
            if (offered && button->TextTmp)
                button->TextTmp->SetCaption(QString::fromStdString(category.Actions[i].String.ToText()));
        }
        // Set for unoffered buttons too, so the steps of the category shown before do not linger
        // in their sequences.
        if (sequence)
            sequence->SetSequence(std::move(steps));
    }
}

void MiniCategory::Clear()
{
    // Only closes the panel; captions and sequences stay until the next Setup replaces them.
    if (_panelAnimator)
        _panelAnimator->Close();
}

} // namespace tamzo::Gameplay

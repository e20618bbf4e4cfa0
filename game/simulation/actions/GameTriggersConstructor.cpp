/*
 * Runs a list of action steps in order and predicts their combined effect for the display before
 * they run. Steps come from the scene through the list-property callbacks or from code through
 * SetSequence, and Initialize links the listed steps to this sequence and its character. A run
 * awaits each step in turn and ends at the first refusal or error. Previews and the income text
 * ask the steps for summaries instead and do not run them.
 */
#include "game/simulation/actions/GameTriggersConstructor.h"

#include "engine/core/Log.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/model/character/Player.h"

#include <algorithm>
#include <exception>
#include <string>

namespace tamzo::Gameplay {

GameTriggersConstructor::GameTriggersConstructor(QObject* parent)
    : Engine::Behaviour(parent)
{ }

GameTriggersConstructor::~GameTriggersConstructor() = default;

void GameTriggersConstructor::Initialize(
    Gameplay::Player* character, Gameplay::World* world, UI::UIPlayer* uiPlayer)
{
    // The character and world are plain pointers that this object does not own, so they must
    // outlive its use of them; the display is held by a QPointer and reads as null once destroyed.
    _player = character;
    _world = world;
    _uiPlayer = uiPlayer;
    for (const auto& step : _sequence)
        step->SetConstructor(this);
    // Sent after the steps are linked, because readers of income call GetSummary, and a step may
    // need its character for that.
    emit sequenceChanged();
}

void GameTriggersConstructor::SetSequence(Steps steps)
{
    _sequence = std::move(steps);
    // The steps are not linked here. A step that needs its character and is not linked yet throws
    // when income is read again, and Income catches that.
    emit sequenceChanged();
}

void GameTriggersConstructor::Trigger()
{
    Engine::Spawn(*this, TriggerAsync());
}

Engine::Task<void> GameTriggersConstructor::TriggerAsync()
{
    // The run holds its own copy of the list, so the steps stay alive if the list is replaced meanwhile.
    const Steps steps = _sequence;
    for (const auto& step : steps) {
        bool answer = false;
        try {
            // Only the step itself is inside the try block, so the error lines below report faults
            // of steps and not of listeners to the two events.
            answer = co_await step->Trigger();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Action sequence ") + objectName().toStdString()
                + " stopped by an error in a step: " + error.what());
            // A step that throws ends the run with neither event; failedEvent is kept for a step
            // that answered false.
            co_return;
        } catch (...) {
            Engine::Log::Error(std::string("Action sequence ") + objectName().toStdString()
                + " stopped by an unknown error in a step");
            co_return;
        }
        if (!answer) {
            emit failedEvent();
            co_return;
        }
    }
    // An empty list also gets here, so a sequence without steps completes at once.
    emit completeEvent();
}

Constructable::TriggerSummary GameTriggersConstructor::GetSummary() const
{
    // Money is added with its sign, so 50 and -20 give 30. Time counts only when positive, so 30
    // and -10 give 30.
    Constructable::TriggerSummary summary;
    for (const auto& step : _sequence) {
        const auto part = step->GetSummary();
        if (!part.Attributes.empty())
            summary.Attributes = Addons::Extensions::UnionDictionaries(summary.Attributes, part.Attributes);
        if (part.TimeSpend > 0)
            summary.TimeSpend += part.TimeSpend;
        if (part.MoneyValue != 0)
            summary.MoneyValue += part.MoneyValue;
    }
    return summary;
}

void GameTriggersConstructor::ShowPreAttributes(bool state)
{
    if (!_uiPlayer)
        return;
    // Hiding comes before the character check, so a preview can be taken down even when no
    // character is set.
    if (!state) {
        if (_uiPlayer->UIAttributes)
            _uiPlayer->UIAttributes->HidePreAttributes();
        _uiPlayer->HidePreMoney();
        return;
    }
    if (!_player) {
        Engine::Log::Error(
            "Action sequence " + objectName().toStdString() + " previewed before it was initialised");
        return;
    }
    // One summary feeds both the attributes and the money. A second GetSummary call could roll
    // other random amounts and make the two disagree. It is also built before the display is
    // touched, so an error leaves the display as it was.
    Constructable::TriggerSummary summary;
    try {
        summary = GetSummary();
    } catch (const std::exception& error) {
        Engine::Log::Error(
            "Action sequence " + objectName().toStdString() + " cannot preview: " + error.what());
        return;
    }
    if (_uiPlayer->UIAttributes)
        _uiPlayer->UIAttributes->SetPreAttributes(GetPreAttributes(summary));
    if (summary.MoneyValue != 0)
        _uiPlayer->ShowPreMoney(summary.MoneyValue);
}

tsl::ordered_map<Constructable::AttributeType, Engine::Vector2> GameTriggersConstructor::GetPreAttributes(
    const Constructable::TriggerSummary& summary) const
{
    tsl::ordered_map<Constructable::AttributeType, Engine::Vector2> previews;
    if (!_player)
        return previews;
    // The time span is first turned into attribute changes by the player, then merged with the
    // steps' own changes.
    const auto changes = Addons::Extensions::UnionDictionaries(
        summary.Attributes, _player->GetAttributesByTimeSpend(summary.TimeSpend));
    for (const auto& [type, change] : changes) {
        const float current = _player->Attributes.at(type)->Value().Value();
        // Only the current value is raised to 0, while the change is passed on as it is: a current
        // value of -5 with a change of 10 gives (0, 10).
        previews[type] = {std::max(current, 0.0F), change};
    }
    return previews;
}

QString GameTriggersConstructor::Income() const
{
    // Stays 0 if a summary throws, so the scene still gets a formatted text while the error goes
    // to the log.
    int money = 0;
    try {
        money = GetSummary().MoneyValue;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            "Action sequence " + objectName().toStdString() + " has no income yet: " + error.what());
    }
    return QString::fromStdString(Addons::Extensions::FormatAsMoney(money) + " "
        + Localization::LocalizationManager::GetString("UI/currency"));
}

QQmlListProperty<Constructable> GameTriggersConstructor::SequenceList()
{
    // Passes this as the list's object, from which the static callbacks below get back to the
    // sequence; the data pointer is not used.
    return {this, nullptr, &AppendStep, &CountSteps, &StepAt, &ClearSteps};
}

void GameTriggersConstructor::AppendStep(QQmlListProperty<Constructable>* list, Constructable* step)
{
    if (!step)
        return;
    // Steps declared in a scene belong to the scene's object tree; the list only refers to them. A step
    // without a parent is given this sequence as one, so that it lives at least as long as the list.
    auto* self = static_cast<GameTriggersConstructor*>(list->object);
    if (!step->parent())
        step->setParent(self);
    // The empty deleter keeps the shared pointer from deleting the step, which its QObject parent
    // already owns; a real deleter would destroy it twice.
    self->_sequence.push_back(std::shared_ptr<Constructable>(step, [](Constructable*) {}));
}

qsizetype GameTriggersConstructor::CountSteps(QQmlListProperty<Constructable>* list)
{
    return static_cast<qsizetype>(static_cast<GameTriggersConstructor*>(list->object)->_sequence.size());
}

Constructable* GameTriggersConstructor::StepAt(QQmlListProperty<Constructable>* list, qsizetype index)
{
    const auto& steps = static_cast<GameTriggersConstructor*>(list->object)->_sequence;
    // The sign is checked before the cast to an unsigned type. With 3 steps, indexes 0 to 2 give a
    // step, and -1 or 3 gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= steps.size())
        return nullptr;
    return steps[static_cast<std::size_t>(index)].get();
}

void GameTriggersConstructor::ClearSteps(QQmlListProperty<Constructable>* list)
{
    // Steps added through AppendStep survive this, as their parent owns them; steps handed over by
    // SetSequence are released and live on only if something else, such as a waiting run, still
    // holds them.
    static_cast<GameTriggersConstructor*>(list->object)->_sequence.clear();
}

} // namespace tamzo::Gameplay

/*
 * Carries the running quest through the scene: a state for its type builds the steps for doing it,
 * and the machine redraws status, progress and buttons from the save. Entering a quest state
 * replaces the sequence in _doQuestConstructor, and the steps or the item callbacks then raise
 * Progress. The quest is looked up anew through ActiveQuest wherever it is needed, so a callback
 * that arrives late sees the present save. Nothing here starts or ends a quest; the Quest panel
 * does that through the same Quests data.
 */
#include "game/activities/quests/QuestMachine.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/FilledImage.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/inventory/CharacterInventory.h"
#include "game/activities/inventory/ChooseItemConstructable.h"
#include "game/activities/searching/Searching.h"
#include "game/simulation/actions/ConstructableAddition.h"
#include "game/simulation/actions/steps/ConfirmActionConstructable.h"
#include "game/simulation/actions/steps/ItemOperationsConstructable.h"
#include "game/simulation/actions/steps/MoneyOperationsConstructable.h"
#include "game/simulation/actions/steps/PlaySoundConstructable.h"
#include "game/simulation/actions/steps/RandomizeConstructable.h"
#include "game/simulation/actions/steps/ShowMessageConstructable.h"
#include "game/simulation/actions/steps/UpdateCharacterPropertyConstructable.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/audio/SoundPlayer.h"
#include "game/ui/effects/UIDamagedEffect.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"

#include <QMetaEnum>

#include <algorithm>
#include <cstdio>

namespace tamzo::Gameplay {

namespace {
using Localization::LocalizationManager;
using Property = UpdateCharacterPropertyConstructable::Property;
using Operation = UpdateCharacterPropertyConstructable::Operation;
using AttributeType = GameData::AttributeKeys::AttributeType;

std::string Text(const QString& reference)
{
    return LocalizationManager::GetString(reference.toStdString());
}

// The rich-text tags here write their own #, so the one from QColor::name is cut: pure red gives
// FF0000.
QString Hex(const QColor& color)
{
    return color.name(QColor::HexRgb).mid(1).toUpper();
}

// Both ends belong to the range: for 0.5 to 1.0, a durability of exactly 0.5 or 1.0 fits.
bool WithinRange(float durability, const GameData::FloatPair& range)
{
    return durability >= range.x && durability <= range.y;
}

template <typename Step> std::shared_ptr<Step> MakeStep()
{
    return std::make_shared<Step>();
}
} // namespace

QuestMachine::QuestMachine(QObject* parent)
    : StateMachine(parent)
{
    // None is the starting state and the one ResetLayout treats as idle. A new quest type needs
    // its state added to this list.
    Create(QuestType::None, std::make_unique<NoneState>(*this, QuestType::None),
        std::make_unique<GiveMoneyState>(*this, QuestType::GiveMoney),
        std::make_unique<GiveItemState>(*this, QuestType::GiveItem),
        std::make_unique<AttackSomeoneState>(*this, QuestType::AttackSomeone),
        std::make_unique<SearchForItemState>(*this, QuestType::SearchForItem),
        std::make_unique<GetRewardState>(*this, QuestType::GetReward),
        std::make_unique<GiveAnyItemState>(*this, QuestType::GiveAnyItem));
    // The status label holds finished text, so it has to be written again in the new language. The
    // change can arrive before the save is there, and UpdateStatus reads the save without asking.
    _localeChanged = LocalizationManager::SubscribeOnLocaleChanged([this](auto) {
        if (_save)
            UpdateStatus();
    });
}

QuestMachine::~QuestMachine() = default;

void QuestMachine::SetTakeQuestButtons(const QVariantMap& buttons)
{
    _authoredButtons = buttons;
    _takeQuestButtons
        = UI::ReadSceneDictionary<ReputationType, QQuickItem>(buttons, this, "takeQuestButtons");
}

void QuestMachine::Initialize()
{
    ResetLayout();
}

// Has to pick the same quest as Quest::QuestOf, which also uses the finished count as index; if
// only one of them changed, the panel and this machine would speak of different quests.
std::shared_ptr<GameData::QuestSO> QuestMachine::CurrentQuest(ReputationType fraction) const
{
    const auto list = _questDictSO->Quests.find(fraction);
    if (list == _questDictSO->Quests.end())
        return nullptr;
    // A fraction with no entry yet has finished nothing and gets list[0].
    const int index = Quests().FractionsProgress.TryGet(fraction).value_or(0);
    // A fraction whose quests are all done has no current quest.
    if (index < 0 || static_cast<std::size_t>(index) >= list->second.size())
        return nullptr;
    return list->second[static_cast<std::size_t>(index)];
}

bool QuestMachine::HasQuestsLeft(ReputationType fraction) const
{
    return CurrentQuest(fraction) != nullptr;
}

// The type is asked first because ActiveFraction keeps its old value after a quest ends. Null also
// comes back when the active fraction has no quest at its index, so callers test the pointer
// rather than the type.
std::shared_ptr<GameData::QuestSO> QuestMachine::ActiveQuest() const
{
    if (Quests().ActiveType.Value() == QuestType::None)
        return nullptr;
    return CurrentQuest(Quests().ActiveFraction);
}

QColor QuestMachine::FractionColor(ReputationType fraction) const
{
    const auto found = _questDictSO->FractionColors.find(fraction);
    return found == _questDictSO->FractionColors.end() ? QColor(Qt::white)
                                                       : Addons::Extensions::ToQColor(found->second);
}

bool QuestMachine::OnAnyStateEnter()
{
    // The layout is settled before the signal goes out, so listeners find the buttons already
    // switched.
    ResetLayout();
    emit stateChanged();
    return true;
}

// Idle comes from the machine's own state, while the quest and its progress come from the save.
void QuestMachine::ResetLayout()
{
    if (!_save)
        return;
    const bool idle = GetCurrentStateEnumValue() == QuestType::None;
    if (_questsMiniCategory)
        _questsMiniCategory->setVisible(idle);
    // Only visibility is settled here; whether a button can be pressed is up to
    // OnReloadHoursChanged.
    for (const auto& [fraction, button] : _takeQuestButtons) {
        if (button)
            button->setVisible(idle);
    }
    const auto quest = ActiveQuest();
    if (_doQuestButton) {
        // Shown only while something is still owed: at 3 of 5 the button is there, at 5 of 5 it is
        // gone.
        const bool owes = !idle && quest && Quests().Progress.Value() < quest->ProgressRequired;
        _doQuestButton->setVisible(owes);
        if (quest)
            _doQuestButton->setProperty("caption", QString::fromStdString(quest->ActionLine.ToText()));
    }
    if (_currentQuestButton)
        _currentQuestButton->setVisible(!idle);
    UpdateStatus();
}

// The order of the cases matters. A running quest hides all else, and once no fraction has a quest
// left, that is said at once instead of counting down to a quest that will not come.
void QuestMachine::UpdateStatus()
{
    auto& quests = Quests();
    if (const auto quest = ActiveQuest()) {
        const int index = quests.FractionsProgress.TryGet(quests.ActiveFraction).value_or(0);
        // The name is filled in last, so a percent sign with a digit inside it cannot be taken for
        // a placeholder.
        UI::SetText(_questStatusTmp,
            QStringLiteral("<#%1>#%2:</color> <#FFF>%3")
                .arg(Hex(FractionColor(quests.ActiveFraction)))
                .arg(index + 1)
                .arg(QString::fromStdString(LocalizationManager::GetString(quest->Name.ToText()))));
        return;
    }
    // A fraction without a quest list simply counts as having none left.
    const bool anyLeft = std::ranges::any_of(
        GameData::Enums::Values<ReputationType>(), [this](auto fraction) { return HasQuestsLeft(fraction); });
    if (!anyLeft) {
        UI::SetText(_questStatusTmp, "<#FFF>" + Text(_allQuestsCompleted));
        return;
    }
    const int reload = quests.ReloadTime.Value();
    if (reload > 0) {
        // ReloadTime is in minutes: 1440 reads 24:00, 75 reads 01:15, and 45 reads 00:45 with the
        // minutes label. Longer text would be cut to the buffer by snprintf.
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", reload / 60, reload % 60);
        UI::SetText(_questStatusTmp,
            Text(_untilNewQuest) + ": <#FFF>" + clock + " " + Text(reload < 60 ? _minTime : _hourTime));
        return;
    }
    UI::SetText(_questStatusTmp, "<#FFF>" + Text(_newQuestAvailable));
}

// UpdateStatus reads ReloadTime from the save, not the value passed, so the save must already hold
// the new time when this runs. A take button can be pressed once the wait is over and its fraction
// still has a quest.
void QuestMachine::OnReloadHoursChanged(int value)
{
    UpdateStatus();
    for (const auto& [fraction, button] : _takeQuestButtons) {
        if (button)
            button->setProperty("interactable", value <= 0 && HasQuestsLeft(fraction));
    }
}

void QuestMachine::OnProgressChanged(int progress)
{
    const auto quest = ActiveQuest();
    const bool running = quest != nullptr;
    if (_progress)
        _progress->setVisible(running);
    // With no quest running the bar has just been hidden, and there is no requirement to measure
    // against.
    if (!running)
        return;
    const int required = quest->ProgressRequired;
    // The cast keeps the fraction: 2 of 5 fills 0.4, where whole numbers would give 0. A quest
    // that requires nothing shows as full instead of dividing by zero.
    if (_progress)
        _progress->SetFillAmount(required > 0 ? static_cast<qreal>(progress) / required : 1.0);
    // GiveAnyItem can push progress past the goal, so 7 of 5 is written as 5. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow.
    Engine::NamedValues values {{"Progress", std::to_string(std::clamp(progress, 0, std::max(required, 0)))},
        {"MaxProgress", std::to_string(required)}};
    UI::SetText(_progressTmp,
        LocalizationManager::GetString(_questProgress.toStdString(), Engine::FormatArguments {values}));
    // This only hides the button; ResetLayout is what brings it back.
    if (progress >= required && _doQuestButton)
        _doQuestButton->setVisible(false);
}

void QuestMachine::OnTimeElapsed(int minutes)
{
    auto& reload = Quests().ReloadTime;
    // Time may jump past the end: 10 minutes left and 30 elapsed passes -20. The readers here
    // treat zero and anything below it alike, as a wait that is over.
    reload.Set(reload.Value() - minutes);
}

void QuestMachine::SetDoQuestSequence(GameTriggersConstructor::Steps steps)
{
    if (_doQuestConstructor)
        _doQuestConstructor->SetSequence(std::move(steps));
}

// Must run before MakeChooseStep, which hands _chooseConfig to the step. Item types and durability
// range are not set here: GetGiveItemSequence narrows them, while GiveAnyItemState leaves them as
// they are.
void QuestMachine::PrepareChooser(std::function<void(const ChooseConfig::Item&)> onChoosed)
{
    // The handler is owned by the new request's lifetime, made only after the old one is cleared.
    _chooser.Clear();
    // A new request each time: a run still waiting on the old one keeps its own.
    _chooseConfig = std::make_shared<ChooseConfig>();
    _chooseConfig->Text = _chooseItem.toStdString();
    _chooseConfig->CloseOnChoose = true;
    _chooseConfig->OnChoosed.Add(Engine::Callback<ChooseConfig::Item>(_chooser, std::move(onChoosed)));
}

std::shared_ptr<Constructable> QuestMachine::MakeChooseStep()
{
    auto choose = MakeStep<ChooseItemConstructable>();
    choose->Build(_doQuestConstructor, _inventory, _chooseConfig);
    return choose;
}

// Builds two steps, a check that a fitting item is owned and then the choice of one. The item is
// taken later, in GiveRequiredItem, once the player has chosen.
GameTriggersConstructor::Steps QuestMachine::GetGiveItemSequence()
{
    GameTriggersConstructor::Steps steps;
    const auto item = std::dynamic_pointer_cast<GameData::ItemQuestSO>(ActiveQuest());
    // The callers install the empty list all the same, so the steps of an earlier quest do not
    // stay behind.
    if (!item) {
        Engine::Log::Error("QuestMachine: the running quest asks for no item");
        return steps;
    }
    // A copy, so lowering the count leaves the quest asset alone. One item is enough to go on,
    // because the goal can be met in several goes.
    auto required = item->ItemRequired;
    required.Count = 1;
    auto require = MakeStep<ItemOperationsConstructable>();
    require->Build(_doQuestConstructor, ItemOperationsConstructable::OperationType::Require,
        _itemsDictSO.Shared(), {required}, _itemNotFitConstructor);
    steps.push_back(require);

    PrepareChooser([this](const ChooseConfig::Item& chosen) { GiveRequiredItem(chosen); });
    _chooseConfig->Items = std::vector {item->ItemRequired.Type};
    _chooseConfig->DurabilityRange = item->ItemRequired.Durability;
    steps.push_back(MakeChooseStep());
    return steps;
}

// The quest is looked up again, so a choice made after it ended, or one that no longer fits, takes
// nothing.
void QuestMachine::GiveRequiredItem(const ChooseConfig::Item& item)
{
    const auto quest = std::dynamic_pointer_cast<GameData::ItemQuestSO>(ActiveQuest());
    if (!quest || !item)
        return;
    const auto& required = quest->ItemRequired;
    if (item->Type != required.Type || !WithinRange(item->Durabilty().Value(), required.Durability))
        return;
    auto& progress = Quests().Progress;
    // Takes no more than is still owed: at 3 of 5 with a stack of 4, only 2 go and progress
    // reaches 5. Once the goal is met the count is 0 and the item stays.
    const int count = std::min(quest->ProgressRequired - progress.Value(), item->Count.Value());
    if (count <= 0)
        return;
    ItemData request(required.Type, 1.0F, count);
    GetPlayer().Inventory->RemoveItems(request);
    progress.Set(progress.Value() + count);
}

// A fitting item is taken and counted. Any other is left with the player and sets off whatever the
// quest lists for failure: a comment, attribute changes, a sound.
void QuestMachine::GiveAnyItem(const ChooseConfig::Item& item)
{
    const auto quest = std::dynamic_pointer_cast<GameData::AnyItemQuestSO>(ActiveQuest());
    if (!quest || !item)
        return;
    const auto& required = quest->ItemRequired;
    if (item->Type == required.Type && WithinRange(item->Durabilty().Value(), required.Durability)) {
        auto& progress = Quests().Progress;
        // Read before the item is removed. The full count is credited, even past the goal: 3 of 5
        // with a stack of 4 becomes 7.
        const int count = item->Count.Value();
        GetPlayer().Inventory->RemoveItemAsSingle(item);
        progress.Set(progress.Value() + count);
        return;
    }
    if (quest->HasCommentOnFailed && _messageTrigger)
        _messageTrigger->Trigger(
            quest->OnFailedType, LocalizationManager::GetString(quest->OnFailedComment.ToText()));
    if (!quest->OnFailedAttributes.empty()) {
        Attributable::AttributeValues changes;
        for (const auto& [attribute, change] : quest->OnFailedAttributes)
            changes.insert_or_assign(attribute, change);
        GetPlayer().AddAttributes(changes);
        // The hurt effect needs a loss of health: a change of -10 can play it, while +10 or a
        // change to another attribute alone does not.
        const auto health = quest->OnFailedAttributes.find(AttributeType::Health);
        if (health != quest->OnFailedAttributes.end() && health->second < 0.0F && quest->CanPlayDamagedEffect
            && _damagedEffect)
            _damagedEffect->Play(1.0F, 1.0F);
    }
    if (quest->ShouldPlaySoundOnFailed && _soundPlayer) {
        _soundPlayer->ChangeSound(quest->SoundOnFailed);
        _soundPlayer->Play();
    }
}

// Quest::IsClaimMode reads this mark, so it takes effect from the answer on, before the quest is
// completed on the panel.
void QuestMachine::OnConfrimAction()
{
    // The confirmation's own step raises the progress; the answer only marks the fraction that was helped.
    Quests().CompletedFraction = Quests().ActiveFraction;
}

// Progress is left as it was, so a failed attack costs health but nothing already achieved.
void QuestMachine::OnAttackFailed()
{
    if (_damagedEffect)
        _damagedEffect->Play(1.0F, 1.0F);
    const float damage = Engine::Random::Shared().Range(ATTACK_DAMAGE_MAX, ATTACK_DAMAGE_MIN);
    GetPlayer().AddAttributes({{AttributeType::Health, damage}});
    const auto quest = ActiveQuest();
    if (quest && quest->OnDoQuestFailed.ShouldPlay && _messageTrigger)
        _messageTrigger->Trigger(quest->OnDoQuestFailed.Type,
            LocalizationManager::GetString(quest->OnDoQuestFailed.Line.ToText()));
}

// States ----------------------------------------------------------------------------------------------

void QuestMachine::GiveMoneyState::OnEnter()
{
    auto& machine = Machine();
    auto pay = MakeStep<MoneyOperationsConstructable>();
    pay->Build(machine._doQuestConstructor, -MONEY_STEP, machine._noMoneyConstructor);
    auto progress = MakeStep<UpdateCharacterPropertyConstructable>();
    progress->Build(
        machine._doQuestConstructor, Property::QuestProgress, Operation::Add, static_cast<float>(MONEY_STEP));
    machine.SetDoQuestSequence({pay, progress});
}

void QuestMachine::GiveItemState::OnEnter()
{
    Machine().SetDoQuestSequence(Machine().GetGiveItemSequence());
}

// There is no ownership check and no filter on the chooser, because a wrong item has to be
// possible: GiveAnyItem judges it afterwards and plays out the failure.
void QuestMachine::GiveAnyItemState::OnEnter()
{
    auto& machine = Machine();
    machine.PrepareChooser([&machine](const ChooseConfig::Item& chosen) { machine.GiveAnyItem(chosen); });
    machine.SetDoQuestSequence({machine.MakeChooseStep()});
}

// The punch sound comes first, then a roll that starts from 0 and adds the character's total
// power, then one point of progress. The quest's success message, if it has one, is placed last.
void QuestMachine::AttackSomeoneState::OnEnter()
{
    auto& machine = Machine();
    auto* runner = machine._doQuestConstructor.data();
    auto sound = MakeStep<PlaySoundConstructable>();
    sound->Build(runner, AudioLibrarySounds::Punch, machine._soundPlayer);
    auto roll = MakeStep<RandomizeConstructable>();
    roll->Build(runner, 0.0F,
        {ConstructableAddition(ConstructableAddition::ValueType::CharacteristicPowerTotal, 1.0F)});
    auto progress = MakeStep<UpdateCharacterPropertyConstructable>();
    progress->Build(runner, Property::QuestProgress, Operation::Add, 1.0F);
    GameTriggersConstructor::Steps steps {sound, roll, progress};
    if (const auto quest = machine.ActiveQuest(); quest && quest->OnDoQuestSuccess.ShouldPlay) {
        auto message = MakeStep<ShowMessageConstructable>();
        message->Build(runner, machine._messageTrigger, quest->OnDoQuestSuccess.Type,
            QString::fromStdString(quest->OnDoQuestSuccess.Line.ToText()), false);
        steps.push_back(message);
    }
    machine.SetDoQuestSequence(std::move(steps));
    // The runner serves the other quest types too, so this link is made only while the attack
    // state is active.
    if (runner)
        _failed = QObject::connect(runner, &GameTriggersConstructor::failedEvent, &machine,
            [&machine] { machine.OnAttackFailed(); });
}

void QuestMachine::AttackSomeoneState::OnExit()
{
    // Without this, a failed step in a later quest would still cost health, and each further
    // attack quest would add one more hit per failure.
    QObject::disconnect(_failed);
}

// Handing over works as in an item quest, so the search quest must also be an ItemQuestSO or the
// sequence stays empty. What this state adds is the change of drops.
void QuestMachine::SearchForItemState::OnEnter()
{
    auto& machine = Machine();
    machine.SetDoQuestSequence(machine.GetGiveItemSequence());
    const auto quest = std::dynamic_pointer_cast<GameData::SearchItemQuestSO>(machine.ActiveQuest());
    // The sequence is already in place by now; only the drops keep their usual contents.
    if (!quest) {
        Engine::Log::Error("QuestMachine: the running search quest names no drop table");
        return;
    }
    // While it runs, every district's bins may hold what the quest is looking for.
    if (machine._searching)
        machine._searching->ReplaceDropsForAll(quest->DropType);
}

void QuestMachine::SearchForItemState::OnExit()
{
    // Undoes the replacement made on entry, or the bins would go on holding quest items after the
    // quest is over.
    if (Machine()._searching)
        Machine()._searching->ResetDrops();
}

void QuestMachine::GetRewardState::OnEnter()
{
    auto& machine = Machine();
    auto* runner = machine._doQuestConstructor.data();
    const auto quest = std::dynamic_pointer_cast<GameData::GetRewardQuestSO>(machine.ActiveQuest());
    // The question belongs to the quest, so it is put on the trigger at each entry; if the running
    // quest is not a reward quest, the trigger keeps the text it had.
    if (quest && machine._confirmActionTrigger)
        machine._confirmActionTrigger->ChangeString(QString::fromStdString(quest->ConfirmAction.ToText()));
    auto confirm = MakeStep<ConfirmActionConstructable>();
    confirm->Build(runner, machine._confirmActionTrigger);
    auto progress = MakeStep<UpdateCharacterPropertyConstructable>();
    progress->Build(runner, Property::QuestProgress, Operation::Add, 1.0F);
    // The question stands before the progress step, which adds a single point. Which fraction was
    // helped is recorded separately, in OnConfrimAction.
    machine.SetDoQuestSequence({confirm, progress});
}

} // namespace tamzo::Gameplay

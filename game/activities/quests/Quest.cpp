/*
 * Shows a fraction's current quest on the panel and turns its one button into claiming, refusing,
 * starting or completing that quest. The action is worked out from the save at the press, not from
 * the caption last shown. The save's Quests data is the shared state: FractionsProgress picks a
 * fraction's quest, ActiveType tells whether one runs, and Progress is measured against
 * ProgressRequired. Opening the panel sets _questFraction, and the press acts on that field, so
 * the button does nothing until a quest has been opened.
 */
#include "game/activities/quests/Quest.h"

#include "engine/core/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/character/Saturating.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/TextWriter.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

namespace {
using MessageType = GameData::MessageKeys::MessageType;

// These index _positiveNegativeColors, so the list set from QML has to keep this order.
constexpr int POSITIVE = 0;
constexpr int NEGATIVE = 1;
} // namespace

Quest::~Quest() = default;

// The number of quests a fraction has finished doubles as the index of its next one: with 2 done,
// list[2] is current. Null when the fraction has no list or the count has passed its end, as with
// 3 done of 3.
std::shared_ptr<GameData::QuestSO> Quest::QuestOf(ReputationType fraction) const
{
    const auto list = _questsDictSO->Quests.find(fraction);
    if (list == _questsDictSO->Quests.end())
        return nullptr;
    const int index = Quests().FractionsProgress.TryGet(fraction).value_or(0);
    if (index < 0 || static_cast<std::size_t>(index) >= list->second.size())
        return nullptr;
    return list->second[static_cast<std::size_t>(index)];
}

void Quest::ShowQuest(int fraction)
{
    // Checked before the cast, as a number from QML may match no fraction. Gopniks is the upper
    // bound, so this relies on it having the highest value in the enum.
    if (fraction < 0 || fraction > static_cast<int>(ReputationType::Gopniks)) {
        Engine::Log::Error("Quest: no fraction " + std::to_string(fraction));
        return;
    }
    ShowQuest(static_cast<ReputationType>(fraction));
}

void Quest::ShowQuest(ReputationType fraction)
{
    // Judged against the quest shown last: `ShowCurrentQuest` points it at the running quest first.
    const auto shown = ChoosedQuest();
    // Has to be worked out before Open moves _questFraction. With 5 required, a running quest is
    // completed at 5 or more; when nothing runs this is false whatever Progress holds.
    const bool completed = QuestRuns() && shown && Quests().Progress.Value() >= shown->ProgressRequired;
    // A fraction with no quest left leaves the panel and the chosen fraction as they were.
    if (!QuestOf(fraction))
        return;
    Open(fraction, Quests().FractionsProgress.TryGet(fraction).value_or(0), completed);
}

void Quest::ShowCurrentQuest()
{
    _questFraction = Quests().ActiveFraction;
    ShowQuest(_questFraction);
}

bool Quest::IsClaimMode(const GameData::QuestSO& quest) const
{
    // A reward quest whose story another fraction has already finished closes without pay; the fraction
    // that was helped keeps its own reward.
    const auto completed = Quests().CompletedFraction;
    // General stands for no story finished yet. The answer is for the fraction on the panel, so
    // _questFraction must be set before this is asked.
    return quest.Type == QuestType::GetReward && completed != ReputationType::General
        && completed != _questFraction;
}

// The first case that fits decides caption, colour and line: completed, running for this fraction,
// claimable, otherwise free to start. The id counts from zero and is shown plus one, so 0 reads as
// #1.
void Quest::Open(ReputationType fraction, int id, bool isCompleted)
{
    _questFraction = fraction;
    const auto quest = QuestOf(fraction);
    if (!quest)
        return;
    _questType = quest->Type;
    emit questChanged();
    const bool wasOpen = _open;
    _open = true;
    if (_panelAnimator)
        _panelAnimator->Open();

    // Points into the quest, which the shared pointer above keeps alive until the text is written.
    const GameData::LocalizedText* line = &quest->Description;
    const auto reward = std::dynamic_pointer_cast<GameData::GetRewardQuestSO>(quest);
    if (isCompleted) {
        SetMainButton(_getReward, POSITIVE);
        line = &quest->RewardLine;
    } else if (QuestRuns() && Quests().ActiveFraction == fraction) {
        SetMainButton(_refuseTask, NEGATIVE);
        line = &quest->InProgressLine;
    } else if (IsClaimMode(*quest)) {
        SetMainButton(_getReward, POSITIVE);
        if (reward)
            line = &reward->CantStart;
    } else {
        SetMainButton(_startTask, POSITIVE);
    }
    if (_descriptionWriter)
        _descriptionWriter->Write(
            QString::fromStdString("<b>" + quest->Client.Localize() + "</b>: " + line->Localize()));

    if (_moneyReward)
        _moneyReward->SetInfo(quest->Money);
    if (_reputationReward)
        _reputationReward->SetInfo(quest->Reputation);
    if (_experianceReward)
        _experianceReward->SetInfo(quest->Experiance);

    UI::SetText(_questNameTmp, "#" + std::to_string(id + 1) + ": " + quest->Name.Localize());
    UI::SetText(
        _objectiveTmp, "<u>" + UI::Localized(_mainObjective) + "</u>\n" + quest->Objective.Localize());
    UI::SetSprite(_clientImage, UI::ArtUrl(quest->CharacterIcon));
    const auto& language = Engine::LocalizationSystem::Current().SelectedLocale();
    UI::SetSprite(_objectiveImage, UI::ArtUrl(quest->ObjectiveIcon(language)));
    // One pause for the open panel, however often it is shown again before it closes.
    if (!wasOpen)
        _timeHandler->Add(0.0F);
}

void Quest::SetMainButton(const QString& caption, int color)
{
    if (!_startTaskButton)
        return;
    _startTaskButton->setProperty("caption", caption);
    // With too few colours in the list the button keeps the colour it has.
    if (color < _positiveNegativeColors.size())
        _startTaskButton->setProperty("color", _positiveNegativeColors[color]);
}

void Quest::ShowMessage(const QString& reference)
{
    if (_messageTrigger)
        _messageTrigger->Trigger(MessageType::Adaptive, UI::Localized(reference));
}

// Claim mode is asked first and sends no analytics event. After that a running quest at 2 of 5 is
// refused, one at 5 of 5 is completed, and with none running the quest starts.
void Quest::GetRewardOrStartQuest()
{
    const auto quest = ChoosedQuest();
    if (!_open || !quest)
        return;
    if (IsClaimMode(*quest)) {
        Claim();
        Close();
        return;
    }
    std::string event;
    if (QuestRuns() && Quests().Progress.Value() < quest->ProgressRequired) {
        Refuse(*quest);
        event = "failed";
    } else if (!QuestRuns()) {
        // A start that fails for lack of room sends no event and leaves the panel open, so the
        // press can be repeated.
        if (!Start(*quest))
            return;
        event = "started";
    } else {
        Complete(*quest);
        event = "completed";
    }
    SendEvent(event);
    Close();
}

void Quest::Claim()
{
    ShowMessage(_questCompleted);
    auto& progress = Quests().FractionsProgress;
    progress.Set(_questFraction, progress.TryGet(_questFraction).value_or(0) + 1);
    EndQuest();
}

// The finished count is left alone, so the same quest is offered again.
void Quest::Refuse(const GameData::QuestSO& quest)
{
    ShowMessage(_questRejected);
    // Whatever was handed over at the start goes back, one of each kind.
    for (const auto& given : quest.ItemsOnStart) {
        ItemData request(given.Type, 1.0F, 1);
        _save->Player->Inventory->RemoveItems(request);
    }
    EndQuest();
}

bool Quest::Start(const GameData::QuestSO& quest)
{
    auto& player = *_save->Player;
    auto& inventory = *player.Inventory;
    // Counts one storage place for each start item, whatever its Count. If STORAGE_MAX were 20 and
    // 3 items were due, 17 places in use would pass and 18 would not. Nothing has been handed over
    // yet, so failing here leaves the save unchanged.
    const int free = InventoryData::STORAGE_MAX - static_cast<int>(quest.ItemsOnStart.size());
    if (static_cast<int>(inventory.Storage.Count()) > free) {
        ShowMessage(_noSpace);
        return false;
    }
    for (const auto& given : quest.ItemsOnStart) {
        const auto& range = given.Durability;
        const float durability
            = range.x == range.y ? range.x : Engine::Random::Shared().Range(range.x, range.y);
        const auto* item = _itemsDictSO->Find(given.Type);
        // An unknown item is logged and skipped; the quest still starts.
        if (item == nullptr) {
            Engine::Log::Error("Quest: no item asset for a start item of the quest");
            continue;
        }
        ItemData added(given.Type, durability, given.Count);
        inventory.AddItem(added, item->IsStackable(), item->MaxCount);
    }
    for (const auto recipe : quest.RecipeOnStart) {
        if (!player.Recipes.Contains(recipe))
            player.Recipes.Add(recipe);
    }
    auto& quests = Quests();
    // Set before ActiveType, because code that reacts to the type finds the quest through this
    // fraction.
    quests.ActiveFraction = _questFraction;
    quests.ActiveType.Set(quest.Type);
    // Forced, since EndQuest leaves Progress at 0 and a plain set to the same value might go
    // unheard.
    quests.Progress.SetAndForceNotify(0);
    ShowMessage(_questStarted);
    return true;
}

void Quest::Complete(const GameData::QuestSO& quest)
{
    ShowMessage(_questCompleted);
    auto& player = *_save->Player;
    auto& quests = Quests();
    if (quest.Money > 0)
        player.Money.Set(Saturating::Add(player.Money.Value(), quest.Money));
    if (quest.Reputation > 0) {
        if (const auto reputation = player.Reputations.find(quests.ActiveFraction);
            reputation != player.Reputations.end() && reputation->second)
            reputation->second->Add(quest.Reputation);
    }
    if (quest.Experiance > 0)
        player.Leveling->AddExperiance(quest.Experiance);
    // IsClaimMode compares against this mark, which turns the reward quests of the other fractions
    // into claims.
    if (quest.Type == QuestType::GetReward)
        quests.CompletedFraction = quests.ActiveFraction;
    auto& progress = quests.FractionsProgress;
    progress.Set(quests.ActiveFraction, progress.TryGet(quests.ActiveFraction).value_or(0) + 1);
    EndQuest();
}

// Shared by claiming, refusing and completing, so the wait begins anew after each of them.
// ActiveFraction is not cleared, and SendEvent still reads it afterwards.
void Quest::EndQuest()
{
    auto& quests = Quests();
    quests.ActiveType.Set(QuestType::None);
    quests.ReloadTime.Set(RELOAD_MINUTES);
    quests.Progress.SetAndForceNotify(0);
}

void Quest::SendEvent(const std::string& event)
{
    if (!_analyticsSender)
        return;
    const auto& quests = Quests();
    const QString fraction = QString::fromLatin1(
        QMetaEnum::fromType<ReputationType>().valueToKey(static_cast<int>(quests.ActiveFraction)))
                                 .toLower();
    // Counts from zero, unlike the panel: starting the third Gopniks quest sends "quest_started"
    // with the id "gopniks: 2", while the panel says #3.
    const int index = quests.FractionsProgress.TryGet(_questFraction).value_or(0);
    _analyticsSender->Send("quest_" + event,
        Engine::AnalyticsParameter(
            "quest_" + event + "_id", fraction.toStdString() + ": " + std::to_string(index)));
}

void Quest::Close()
{
    // Lets a second call pass without popping the clock's pause again.
    if (!_open)
        return;
    _open = false;
    if (_panelAnimator)
        _panelAnimator->Close();
    if (_descriptionWriter)
        _descriptionWriter->Stop();
    _timeHandler->Pop(objectName().toStdString());
}

} // namespace tamzo::Gameplay

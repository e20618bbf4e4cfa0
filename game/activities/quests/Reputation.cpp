/*
 * Feeds changes of the saved quest record to the quests screen and writes each fraction's progress
 * on its quest-taking button. Initialize wires the subscriptions once, then draws the buttons;
 * later changes to a single fraction redraw just that button, and a language change redraws them
 * all.
 */
#include "game/activities/quests/Reputation.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "game/activities/quests/QuestMachine.h"
#include "game/model/world/World.h"
#include "game/ui/widgets/SceneDictionary.h"

namespace tamzo::Gameplay {

void Reputation::SetTakeQuestButtons(const QVariantMap& buttons)
{
    // The authored map is kept for the property's getter; lookups by fraction use the typed map.
    _authoredButtons = buttons;
    _takeQuestButtons
        = UI::ReadSceneDictionary<ReputationType, QQuickItem>(buttons, this, "takeQuestButtons");
}

void Reputation::Initialize()
{
    auto& quests = *_save->Player->Quests;
    // The handlers below capture this raw pointer, so the screen has to live as long as they do.
    auto* machine = _questMachine.data();
    if (machine == nullptr) {
        Engine::Log::Error("Reputation: no quests screen to follow the quests");
        return;
    }
    quests.ReloadTime.Subscribe(this, [machine](int value) { machine->OnReloadHoursChanged(value); });
    quests.ActiveType.Subscribe(
        this, [machine](QuestMachine::QuestType type) { machine->TransitionToState(type); });
    quests.Progress.Subscribe(this, [machine](int value) { machine->OnProgressChanged(value); });
    // The first report after a scene start is the time that passed before it.
    _save->World->OnTimeElapsed.Skip(1).Subscribe(
        this, [machine](int minutes) { machine->OnTimeElapsed(minutes); });
    quests.FractionsProgress.Added.Subscribe(
        this, [this](const auto& change) { UpdateButton(change.Key, change.Value); });
    quests.FractionsProgress.Replaced.Subscribe(
        this, [this](const auto& change) { UpdateButton(change.Key, change.NewValue); });
    // The subtitle is formatted here in code, so a new language needs it built again.
    _localeChanged
        = Localization::LocalizationManager::SubscribeOnLocaleChanged([this](auto) { UpdateButtons(); });
    UpdateButtons();
}

void Reputation::UpdateButtons()
{
    // Fractions without a progress entry are not visited, so their buttons keep the subtitle they
    // had.
    for (const auto& [fraction, progress] : _save->Player->Quests->FractionsProgress)
        UpdateButton(fraction, progress);
}

void Reputation::UpdateButton(ReputationType fraction, int progress)
{
    const auto button = _takeQuestButtons.find(fraction);
    if (button == _takeQuestButtons.end() || !button->second)
        return;
    const auto list = _questDictSO->Quests.find(fraction);
    // Max is the length of the fraction's quest list, such as 5 for five quests, or 0 when it has
    // no list.
    const int max = list == _questDictSO->Quests.end() ? 0 : static_cast<int>(list->second.size());
    auto* label = button->second.data();
    const auto caption = label->property("progressCaption").toString().toStdString();
    Engine::NamedValues values {{"Progress", std::to_string(progress)}, {"Max", std::to_string(max)}};
    label->setProperty("subtitleText",
        QString::fromStdString(
            Localization::LocalizationManager::GetString(caption, Engine::FormatArguments {values})));
}

} // namespace tamzo::Gameplay

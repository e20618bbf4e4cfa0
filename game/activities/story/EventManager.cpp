/*
 * Shows one page of a story event and follows the character's saved event state. Initialize
 * subscribes to the saved page number, so a new number runs ShowPage, which looks the page up by
 * event type and number, fills in the name, background and pictures, and starts the writer.
 * OnWriterEnd, invoked from outside the class, then swaps the skip button for the page's answers.
 * Open and Close handle only the panel and its entry in the time handler; they do not choose a
 * page.
 */
#include "game/activities/story/EventManager.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "game/simulation/actions/steps/AnalyticsSenderConstructable.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/TextWriter.h"
#include "game/ui/widgets/UITextButton.h"

#include <QVariantMap>

namespace tamzo::Gameplay {

namespace {
/// What a button shows and hides: its own item when it names one, else its pressable part.
QQuickItem* ButtonItem(const UI::UITextButton* button)
{
    if (button == nullptr)
        return nullptr;
    if (button->RectTransform)
        return button->RectTransform;
    return button->EventTrigger;
}

// Does nothing when the button is null or has no item to show, so callers need not check.
void SetShown(const UI::UITextButton* button, bool shown)
{
    if (auto* item = ButtonItem(button))
        item->setVisible(shown);
}

// Yields null when the key is absent or holds an object of another type, because qobject_cast
// checks the type at run time.
template <typename T> T* Entry(const QVariantMap& map, const char* key)
{
    return qobject_cast<T*>(map.value(QString::fromLatin1(key)).value<QObject*>());
}
} // namespace

EventManager::EventManager(QObject* parent)
    : Behaviour(parent)
{ }

EventManager::~EventManager() = default;

void EventManager::SetOpponents(const QVariantList& opponents)
{
    _authoredOpponents = opponents;
    _opponents.clear();
    // An entry with missing objects still takes its place with null pointers. Skipping it would
    // shift the later ones, and ShowOpponents relies on the index to tell the middle from the
    // sides.
    for (const auto& entry : opponents) {
        const auto map = entry.toMap();
        _opponents.push_back(
            {Entry<Animations::PanelAnimator>(map, "animator"), Entry<QQuickItem>(map, "image")});
    }
}

void EventManager::SetAnswers(const QVariantList& answers)
{
    _authoredAnswers = answers;
    _answers.clear();
    // The index ties a button to an answer: OnWriterEnd gives button i to answer i of the page, so
    // entries keep their order here too.
    for (const auto& entry : answers) {
        const auto map = entry.toMap();
        _answers.push_back(
            {Entry<UI::UITextButton>(map, "button"), Entry<GameTriggersConstructor>(map, "constructor")});
    }
}

void EventManager::Initialize()
{
    _save->Player->Events->Page.Subscribe(this, [this](int page) { ShowPage(page); });
}

const GameData::EventSO* EventManager::CurrentEvent() const
{
    const auto found = _eventDictSO->Events.find(_save->Player->Events->Type);
    return found == _eventDictSO->Events.end() ? nullptr : &found->second;
}

const GameData::EventPageSO* EventManager::CurrentPage() const
{
    const auto* event = CurrentEvent();
    const int page = _save->Player->Events->Page.Value();
    // The sign is tested before the cast to size_t, where a negative page would turn into a huge
    // index.
    if (event == nullptr || page < 0 || static_cast<std::size_t>(page) >= event->Pages.size())
        return nullptr;
    return &event->Pages[static_cast<std::size_t>(page)];
}

// The argument serves only the early exit and the log text; the page itself is read back from the
// save through CurrentPage. A negative number means no page is on, and the panel's content stays
// as it was.
void EventManager::ShowPage(int page)
{
    if (page < 0)
        return;
    const auto* shown = CurrentPage();
    if (shown == nullptr) {
        Engine::Log::Error("EventManager: the event on screen has no page " + std::to_string(page));
        return;
    }
    // The first part is the speaker's name and the second the message. A missing part becomes an
    // empty string, which clears what the previous page left there.
    const auto parts = Localization::LocalizationManager::GetStringsBySpliting(shown->Data.ToText());
    UI::SetText(_opponentNameTmp, parts.empty() ? std::string() : parts[0]);
    if (_opponentMessageWriter)
        _opponentMessageWriter->Write(QString::fromStdString(parts.size() > 1 ? parts[1] : std::string()));
    UI::SetSprite(_backgroundImg, UI::ArtUrl(shown->Background));
    ShowOpponents(*shown);
    for (const auto& answer : _answers) {
        if (answer.Button)
            answer.Button->SetInteractable(false);
    }
    SetShown(_skipWrite, true);
}

void EventManager::ShowOpponents(const GameData::EventPageSO& page)
{
    // Which place shows which picture: one person stands in the middle, two at the sides, three
    // everywhere.
    std::vector<int> pictureOf(_opponents.size(), -1);
    const auto count = page.Opponents.size();
    if (count == 1 && !pictureOf.empty()) {
        pictureOf[0] = 0;
    } else if (count == 2 && pictureOf.size() >= 3) {
        pictureOf[1] = 0;
        pictureOf[2] = 1;
    } else if (count == 3) {
        for (std::size_t i = 0; i < pictureOf.size() && i < 3; ++i)
            pictureOf[i] = static_cast<int>(i);
    }
    for (std::size_t slot = 0; slot < _opponents.size(); ++slot) {
        const auto& opponent = _opponents[slot];
        if (pictureOf[slot] >= 0) {
            UI::SetSprite(
                opponent.Image, UI::ArtUrl(page.Opponents[static_cast<std::size_t>(pictureOf[slot])]));
            if (opponent.Animator)
                opponent.Animator->Open();
        } else if (opponent.Animator) {
            opponent.Animator->Close();
        }
    }
}

void EventManager::OnWriterEnd()
{
    SetShown(_skipWrite, false);
    const auto* page = CurrentPage();
    // Without a current page the count is 0, so every answer button is hidden. With two answers
    // and three buttons, the first two are shown and the third is hidden.
    const std::size_t count = page == nullptr ? 0 : page->Answers.size();
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        SetShown(_answers[i].Button, i < count);
        if (i < count && _answers[i].Constructor)
            PrepareAnswer(_answers[i].Constructor->Sequence());
    }
}

void EventManager::StartEvent(EventType type)
{
    auto& events = *_save->Player->Events;
    // The type must be stored before the page, because setting the page can run ShowPage, which
    // looks the event up by type.
    events.Type = type;
    events.Page.Set(0);
}

void EventManager::Open()
{
    if (_panelAnimator)
        _panelAnimator->Open();
    // The flag pairs one Add with one Pop: opening an open panel adds no second entry, and closing
    // a closed one removes nothing.
    if (!_open) {
        _open = true;
        _timeHandler->Add(0.0F);
    }
}

void EventManager::Close()
{
    if (_panelAnimator)
        _panelAnimator->Close();
    if (_opponentMessageWriter)
        _opponentMessageWriter->Stop();
    if (_open) {
        _open = false;
        _timeHandler->Pop(objectName().toStdString());
    }
}

void EventManager::SetPage(int /*page*/)
{ }

void EventManager::SetNextPage()
{ }

void EventManager::PrepareAnswer(const GameTriggersConstructor::Steps& steps) const
{
    for (const auto& step : steps) {
        if (auto* analytics = qobject_cast<AnalyticsSenderConstructable*>(step.get()))
            analytics->SetAnalyticsSender(_firebaseAnalyticsSender);
    }
}

} // namespace tamzo::Gameplay

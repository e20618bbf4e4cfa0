#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "game/model/config/EventDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/simulation/actions/GameTriggersConstructor.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::Analytics {
class FirebaseAnalyticsSender;
}
namespace tamzo::UI {
class TextWriter;
class UITextButton;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

/// The story-event panel: who the character meets (a name, up to three pictures and a background), what
/// they say, typed out, and the answers under it once the words are all there.
///
/// It shows whatever page of whatever event the character's event state points at. The way from one page
/// to the next and what an answer does are not written yet: nothing starts an event, the page setters do
/// nothing and the answers are never pressable.
class EventManager : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/ui/analytics/FirebaseAnalyticsSender.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/TextWriter.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::UI::TextWriter* opponentMessageWriter MEMBER _opponentMessageWriter REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* opponentNameTmp MEMBER _opponentNameTmp REQUIRED)
    /// An image with a `source`.
    Q_PROPERTY(QQuickItem* backgroundImg MEMBER _backgroundImg REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* skipWrite MEMBER _skipWrite REQUIRED)
    /// Three places for the people met: [0] the middle, [1] and [2] the sides; each `{ animator, image }`.
    Q_PROPERTY(QVariantList opponents READ Opponents WRITE SetOpponents REQUIRED)
    /// The answer buttons in order; each `{ button, constructor }`.
    Q_PROPERTY(QVariantList answers READ Answers WRITE SetAnswers REQUIRED)
    Q_PROPERTY(tamzo::Analytics::FirebaseAnalyticsSender* firebaseAnalyticsSender MEMBER
            _firebaseAnalyticsSender REQUIRED)

public:
    using EventType = GameData::EventSO::EventType;

    struct OpponentData
    {
        QPointer<Animations::PanelAnimator> Animator;
        QPointer<QQuickItem> Image;
    };
    struct AnswerData
    {
        QPointer<UI::UITextButton> Button;
        QPointer<GameTriggersConstructor> Constructor;
    };

    explicit EventManager(QObject* parent = nullptr);
    ~EventManager() override;

    void Initialize() override;

    /// Points the character's event state at the first page of `type`.
    void StartEvent(EventType type);
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// Not written yet: the way between pages is still open.
    Q_INVOKABLE void SetPage(int page);
    Q_INVOKABLE void SetNextPage();
    /// The words are all there: the skip button gives way to the page's answers, each handed the sender.
    Q_INVOKABLE void OnWriterEnd();

    [[nodiscard]] QVariantList Opponents() const { return _authoredOpponents; }
    void SetOpponents(const QVariantList& opponents);
    [[nodiscard]] QVariantList Answers() const { return _authoredAnswers; }
    void SetAnswers(const QVariantList& answers);
    [[nodiscard]] bool IsOpen() const { return _open; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<GameData::EventDictSO> _eventDictSO {this, "eventDictSO"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};

private:
    [[nodiscard]] const GameData::EventSO* CurrentEvent() const;
    [[nodiscard]] const GameData::EventPageSO* CurrentPage() const;
    void ShowPage(int page);
    void ShowOpponents(const GameData::EventPageSO& page);
    /// Hands the analytics sender to every analytics step of an answer.
    void PrepareAnswer(const GameTriggersConstructor::Steps& steps) const;

    bool _open = false;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<UI::TextWriter> _opponentMessageWriter;
    QPointer<Engine::Label> _opponentNameTmp;
    QPointer<QQuickItem> _backgroundImg;
    QPointer<UI::UITextButton> _skipWrite;
    QVariantList _authoredOpponents;
    std::vector<OpponentData> _opponents;
    QVariantList _authoredAnswers;
    std::vector<AnswerData> _answers;
    QPointer<Analytics::FirebaseAnalyticsSender> _firebaseAnalyticsSender;
};

} // namespace tamzo::Gameplay

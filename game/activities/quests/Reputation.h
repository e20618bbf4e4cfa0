#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/QuestsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

namespace tamzo::Gameplay {

class QuestMachine;

/// Ties the quest record to the quests screen: the running kind picks the machine's state, the cooldown,
/// the progress and the passing minutes reach it, and each quest-taking button tells how far its fraction
/// has come ("3 of 8").
class Reputation : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/activities/quests/QuestMachine.h")
    Q_PROPERTY(tamzo::Gameplay::QuestMachine* questMachine MEMBER _questMachine REQUIRED)
    /// Fraction name to its quest-taking button; its `progressCaption` is filled with "Progress" and "Max"
    /// and shown as its `subtitleText`.
    Q_PROPERTY(QVariantMap takeQuestButtons READ TakeQuestButtons WRITE SetTakeQuestButtons REQUIRED)

public:
    using ReputationType = GameData::ReputationSO::ReputationType;

    using Behaviour::Behaviour;

    void Initialize() override;

    [[nodiscard]] QVariantMap TakeQuestButtons() const { return _authoredButtons; }
    void SetTakeQuestButtons(const QVariantMap& buttons);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<GameData::QuestsDictSO> _questDictSO {this, "questDictSO"};

private:
    void UpdateButton(ReputationType fraction, int progress);
    void UpdateButtons();

    Engine::Subscription _localeChanged;

    QPointer<QuestMachine> _questMachine;
    QVariantMap _authoredButtons;
    tsl::ordered_map<ReputationType, QPointer<QQuickItem>> _takeQuestButtons;
};

} // namespace tamzo::Gameplay

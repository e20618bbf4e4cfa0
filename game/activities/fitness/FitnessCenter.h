#pragma once

#include "engine/core/Vector2Int.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/character/CharacteristicData.h"
#include "game/model/save/SlotSave.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/ui/effects/UIOneShotEffect.h"

#include "engine/core/Lifetime.h"
#include "game/model/world/PanelsHandler.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

namespace tamzo::Animations {
class PanelAnimator;
}

namespace tamzo::Gameplay {

class OpenConfirmActionTrigger;

/// The fitness centre: tickets buy minutes of access that run down with game time; while minutes are
/// left its activities train the character, each with its price, time and reload.
class FitnessCenter : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/actions/triggers/OpenConfirmActionTrigger.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    /// Each `{price, time, color}`: minutes of access for a price.
    Q_PROPERTY(QVariantList ticketsInfo MEMBER _ticketsInfoAuthored REQUIRED)
    /// Activity name to `{string, timeRange: [x, y], attributes: {...}, value, price, reloadMinutes}`.
    Q_PROPERTY(QVariantMap activitiesInfo MEMBER _activitiesInfoAuthored REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* noMoneyConstructor MEMBER _noMoneyConstructor)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator)
    /// The question before a ticket is bought; its yes is bound to `BuyTicket`.
    Q_PROPERTY(tamzo::Gameplay::OpenConfirmActionTrigger* confirmActionTrigger MEMBER _confirmActionTrigger)
    /// A ticket's caption, with "{Level}", "{Price}" and "{Days}".
    Q_PROPERTY(QString subscription MEMBER _subscription REQUIRED)
    /// The caption over the panel while minutes are left, with "{TimeLeft}".
    Q_PROPERTY(QString fitnessCenterEvent MEMBER _fitnessCenterEvent REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString reload MEMBER _reload REQUIRED)
    Q_PROPERTY(QString days MEMBER _days REQUIRED)
    Q_PROPERTY(QString hours MEMBER _hours REQUIRED)
    Q_PROPERTY(QString minutes MEMBER _minutes REQUIRED)
    Q_PROPERTY(bool ticketsShown READ TicketsShown NOTIFY changed)
    Q_PROPERTY(int power READ Power NOTIFY changed)
    Q_PROPERTY(int endurance READ Endurance NOTIFY changed)
    Q_PROPERTY(int agility READ Agility NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ TimeLeft NOTIFY changed)
    Q_PROPERTY(QString status READ Status NOTIFY changed)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    /// The tickets in order, each `{caption, color}`.
    Q_PROPERTY(QVariantList tickets READ Tickets NOTIFY changed)
    /// The activities in order, each `{type, name, text, interactable, color}`.
    Q_PROPERTY(QVariantList activities READ Activities NOTIFY changed)

public:
    using ActivityType = CharacteristicData::ActivityType;
    using CharacteristicType = CharacteristicData::CharacteristicType;

    struct Ticket
    {
        QColor Color;
        int Price = 0;
        int Time = 0;
    };
    struct Activity
    {
        QColor Color;
        QString String;
        Engine::Vector2Int TimeRange;
        tsl::ordered_map<Constructable::AttributeType, float> Attributes;
        float Value = 0.0F;
        int Price = 0;
        int ReloadMinutes = 0;
    };
    struct ActivityButton
    {
        std::unique_ptr<GameTriggersConstructor> Constructor;
        QString Text;
        bool Interactable = true;
    };

    explicit FitnessCenter(QObject* parent = nullptr);
    ~FitnessCenter() override;

    void Initialize() override;
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// An activity's button: the training, or a preview of it while held down.
    Q_INVOKABLE void Train(int activityType);
    Q_INVOKABLE void PreviewTraining(int activityType, bool state);
    /// A ticket was pressed: too little money runs the no-money sequence, else it waits for `BuyTicket`.
    Q_INVOKABLE bool OnTicketClicked(int index);
    Q_INVOKABLE void BuyTicket();

    [[nodiscard]] QString GetActivityText(ActivityType type, int minutesLeft) const;
    [[nodiscard]] const ActivityButton& Button(ActivityType type) const { return *_buttons.at(type); }
    [[nodiscard]] bool TicketsShown() const;
    [[nodiscard]] int Power() const { return Characteristic(CharacteristicType::Power); }
    [[nodiscard]] int Endurance() const { return Characteristic(CharacteristicType::Endurance); }
    [[nodiscard]] int Agility() const { return Characteristic(CharacteristicType::Agility); }
    [[nodiscard]] QString TimeLeft() const;
    [[nodiscard]] QString Status() const;
    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] QVariantList Tickets() const;
    [[nodiscard]] QVariantList Activities() const;

signals:
    void changed();

private:
    void OnTimeElapsed(int minutes);
    void UpdateActivity(ActivityType type);
    [[nodiscard]] int Characteristic(CharacteristicType type) const;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::UIOneShotEffect> _uiEffectsPlayer {this, "uiEffectsPlayer"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<OpenConfirmActionTrigger> _confirmActionTrigger;
    QString _subscription;
    QString _fitnessCenterEvent;
    bool _isOpen = false;
    Engine::Subscription _localeSubscription;
    QVariantList _ticketsInfoAuthored;
    QVariantMap _activitiesInfoAuthored;
    std::vector<Ticket> _ticketsInfo;
    tsl::ordered_map<ActivityType, Activity> _activitiesInfo;
    tsl::ordered_map<ActivityType, std::shared_ptr<ActivityButton>> _buttons;
    QPointer<GameTriggersConstructor> _noMoneyConstructor;
    QPointer<UI::UIPlayer> _uiPlayer;
    QString _currency;
    QString _reload;
    QString _days;
    QString _hours;
    QString _minutes;
    int _choosedTicket = -1;
};

} // namespace tamzo::Gameplay

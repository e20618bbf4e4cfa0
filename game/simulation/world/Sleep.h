#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Vector2Int.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/config/LocalizedTimeSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/simulation/actions/GameTriggersConstructor.h"
#include "game/simulation/actions/triggers/RoundChooserTrigger.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/effects/UIOneShotEffect.h"
#include "game/ui/hud/UIPlayer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// The sleep panel: how long the character will sleep (from its cheerfulness, or as set on an alarm
/// dial), what sleeping here does per minute, and the sleep itself, one jump of the clock with the sleep's
/// rates joining the attributes for its length.
class Sleep : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    /// Cheerfulness restored per minute of sleep.
    Q_PROPERTY(float sleepRestorePerMinute MEMBER _sleepRestorePerMinute REQUIRED)
    /// The place's part of the sleep rates: `{ "Health": 0.05 }`, times the place's sleep bonus.
    Q_PROPERTY(QVariantMap sleepPlaceBonusPerMinute READ SleepPlaceBonus WRITE SetSleepPlaceBonus REQUIRED)
    /// The accessories' part, times their sleep bonus.
    Q_PROPERTY(QVariantMap sleepItemsBonusPerMinute READ SleepItemsBonus WRITE SetSleepItemsBonus REQUIRED)
    /// The sleep panel: `Open()` and `Close()`.
    Q_PROPERTY(QObject* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* showMessageTrigger MEMBER _showMessageTrigger REQUIRED)
    Q_PROPERTY(tamzo::UI::UIPlayer* uiPlayer MEMBER _uiPlayer REQUIRED)
    /// The gradient that colours the bonus figures.
    Q_PROPERTY(QList<QColor> fillAmountColorArray MEMBER _fillAmountColorArray REQUIRED)
    Q_PROPERTY(QColor sleepTimeColor MEMBER _sleepTimeColor REQUIRED)
    Q_PROPERTY(QQuickItem* goHomeButton MEMBER _goHomeButton REQUIRED)
    Q_PROPERTY(QQuickItem* locationTmp MEMBER _locationTmp REQUIRED)
    Q_PROPERTY(QQuickItem* statsTmp MEMBER _statsTmp REQUIRED)
    Q_PROPERTY(QString sleepTimeString MEMBER _sleepTimeString REQUIRED)
    Q_PROPERTY(QString sleepBonusString MEMBER _sleepBonusString REQUIRED)
    Q_PROPERTY(QString weatherString MEMBER _weatherString REQUIRED)
    Q_PROPERTY(QString itemsBounsString MEMBER _itemsBounsString REQUIRED)
    /// "|"-separated variants of the comment that there is no alarm clock.
    Q_PROPERTY(QString noAlarm MEMBER _noAlarm REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::RoundChooserTrigger* chooseTimeTrigger MEMBER _chooseTimeTrigger REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* sleepConstructor MEMBER _sleepConstructor REQUIRED)
    /// Whether the sleep lasts as set on the alarm dial, for the panel to offer switching it off.
    Q_PROPERTY(bool useAlarm READ UsesAlarm NOTIFY useAlarmChanged)

public:
    using AttributeType = Attributable::AttributeType;
    using Rates = Attributable::AttributeValues;

    using Engine::Behaviour::Behaviour;

    void Initialize() override;
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// Opens the alarm dial when an alarm clock is worn, says there is none otherwise.
    Q_INVOKABLE void TryChooseTime();
    /// The alarm: sleep exactly `minutes`.
    Q_INVOKABLE void SetSleepTime(int minutes);
    Q_INVOKABLE void DisableAlarm();
    Q_INVOKABLE void DoSleep();

    /// The sleep bonus of the current place: its multiplier, or 0 for a hotel room that is not paid.
    [[nodiscard]] float GetSleepBonus(const GameData::DestinationSO& place);
    /// Every minute of sleep here: the place's part, the accessories' part and the restoration.
    [[nodiscard]] Rates GetSleepDictionary();
    [[nodiscard]] Engine::Vector2Int SleepRange() const { return _sleepRangeInMinutes.Value(); }
    [[nodiscard]] bool UsesAlarm() const { return _useAlarm; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<UI::UIOneShotEffect> _oneShotEffects {this, "oneShotEffects"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::ItemsDictSO> _itemDictSO {this, "itemDictSO"};
    Engine::Inject<const GameData::DistrictsDictSO> _districtDictSO {this, "districtDictSO"};
    Engine::Inject<const GameData::SeasonsDictSO> _seasonsDict {this, "seasonsDict"};
    Engine::Inject<const GameData::LocalizedTimeSO> _localizedTimeSO {this, "localizedTimeSO"};

signals:
    void useAlarmChanged();

private:
    void SetUseAlarm(bool state);
    void SetSleepRangeManual();
    void UpdateStatsText();
    void RebuildSequence();
    void OnDestinationChanged();
    [[nodiscard]] const GameData::DestinationSO* Place() const;
    [[nodiscard]] bool HasAlarm() const;
    [[nodiscard]] float ItemsBonus() const;
    [[nodiscard]] std::string TimeText(int minutes) const;
    [[nodiscard]] QVariantMap SleepPlaceBonus() const { return _sleepPlaceAuthored; }
    void SetSleepPlaceBonus(const QVariantMap& rates);
    [[nodiscard]] QVariantMap SleepItemsBonus() const { return _sleepItemsAuthored; }
    void SetSleepItemsBonus(const QVariantMap& rates);

    Engine::ReactiveProperty<Engine::Vector2Int> _sleepRangeInMinutes {Engine::Vector2Int {0, 0}};
    bool _useAlarm = false;
    float _sleepRestorePerMinute = 0.0F;
    Rates _sleepPlaceBonusPerMinute;
    Rates _sleepItemsBonusPerMinute;
    QVariantMap _sleepPlaceAuthored;
    QVariantMap _sleepItemsAuthored;
    QPointer<QObject> _panelAnimator;
    QPointer<ShowMessageTrigger> _showMessageTrigger;
    QPointer<UI::UIPlayer> _uiPlayer;
    QList<QColor> _fillAmountColorArray;
    QColor _sleepTimeColor;
    QPointer<QQuickItem> _goHomeButton;
    QPointer<QQuickItem> _locationTmp;
    QPointer<QQuickItem> _statsTmp;
    QString _sleepTimeString;
    QString _sleepBonusString;
    QString _weatherString;
    QString _itemsBounsString;
    QString _noAlarm;
    QPointer<RoundChooserTrigger> _chooseTimeTrigger;
    QPointer<GameTriggersConstructor> _sleepConstructor;
};

} // namespace tamzo::Gameplay

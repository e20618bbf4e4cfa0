#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/TimeScaleHandler.h"

#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Localization {
class LocalizedString;
}

namespace tamzo::Gameplay {

/// Starts the game clock when the game scene starts, shows the time of day and rolls the day's bottle
/// price at every new day.
class WorldLogic : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("framework/localization/LocalizedString.h")
    Q_PROPERTY(QQuickItem* timeTmp MEMBER _timeTmp REQUIRED)
    /// The text that shows the bottle price; it reads `bottleSellPrice` from this component.
    Q_PROPERTY(tamzo::Localization::LocalizedString* bottlesPriceLocalizedEvent READ
            BottlesPriceLocalizedEvent WRITE SetBottlesPriceLocalizedEvent)
    /// The daily price is drawn from x (included) to y (excluded).
    Q_PROPERTY(QPoint bottlesRange READ BottlesRange WRITE SetBottlesRange REQUIRED)
    Q_PROPERTY(QString bottleSellPrice READ BottleSellPrice NOTIFY bottleSellPriceChanged)

public:
    using Engine::Behaviour::Behaviour;

    void Initialize() override;

    /// Today's bottle price as digits; "0" without a slot.
    [[nodiscard]] QString BottleSellPrice() const;

    [[nodiscard]] Localization::LocalizedString* BottlesPriceLocalizedEvent() const;
    void SetBottlesPriceLocalizedEvent(Localization::LocalizedString* text);
    [[nodiscard]] QPoint BottlesRange() const { return _bottlesRange; }
    void SetBottlesRange(QPoint range) { _bottlesRange = range; }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<TimeScaleHandler> _timeScaleHandler {this, "timeScaleHandler"};

signals:
    void bottleSellPriceChanged();

private:
    void OnTimeChanged(int time);
    void OnDayChanged();

    QPointer<QQuickItem> _timeTmp;
    QPointer<QObject> _bottlesPriceLocalizedEvent;
    QPoint _bottlesRange {2, 5};
};

} // namespace tamzo::Gameplay

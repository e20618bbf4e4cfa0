#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "engine/scene/ObjectPool.h"
#include "framework/animations/Motion.h"
#include "game/activities/map/Movement.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/ItemsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/rows/UIDestination.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>

#include <tsl/ordered_map.h>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::UI {
class UITaxiEffect;
class UITextButton;
} // namespace tamzo::UI

namespace tamzo::Gameplay {

class GameTriggersConstructor;

/// The map of the district the character is in: a pin for every place, a mark on the current one, the
/// fill of the trash cans for whoever carries something that reveals it, a marker that starts a walk to
/// a chosen pin, and a taxi to the other district. Every morning it fills all trash cans anew.
class Map : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/simulation/actions/GameTriggersConstructor.h")
    Q_MOC_INCLUDE("game/ui/effects/UITaxiEffect.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    Q_PROPERTY(tamzo::UI::UITaxiEffect* taxiEffect MEMBER _taxiEffect REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::Movement* movement MEMBER _movement REQUIRED)
    /// Makes the pins; each holds a `UIDestination`.
    Q_PROPERTY(tamzo::Engine::ObjectPool* destinationsPool MEMBER _destinationsPool REQUIRED)
    Q_PROPERTY(tamzo::UI::UITextButton* changeDistrictButton MEMBER _changeDistrictButton REQUIRED)
    /// The label with the district's name.
    Q_PROPERTY(tamzo::Engine::Label* districtEvent MEMBER _districtEvent REQUIRED)
    /// "Table/key" of the currency word.
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)
    /// The district's picture (anything with a `source`).
    Q_PROPERTY(QQuickItem* map MEMBER _map REQUIRED)
    Q_PROPERTY(QQuickItem* destinationsZone MEMBER _destinationsZone REQUIRED)
    Q_PROPERTY(QQuickItem* mark MEMBER _mark REQUIRED)
    /// The marker that offers the walk; its button calls `ConfirmToGoClicked`.
    Q_PROPERTY(QQuickItem* confirm MEMBER _confirm REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::GameTriggersConstructor* noMoneyTrigger MEMBER _noMoneyTrigger REQUIRED)
    Q_PROPERTY(int taxiPrice MEMBER _taxiPrice REQUIRED)
    Q_PROPERTY(QString otherDistrictStr READ OtherDistrictStr NOTIFY textsChanged)
    Q_PROPERTY(QString moveToDistrictPriceStr READ MoveToDistrictPriceStr NOTIFY textsChanged)
    /// The name of where the character stands, in the current language.
    Q_PROPERTY(QString hereName READ HereName NOTIFY textsChanged)
    /// The place under the marker, by its number; -1 while the marker is hidden.
    Q_PROPERTY(int chosenDestination READ ChosenDestination NOTIFY chosenChanged)
    /// "Table/key" of the chosen place's name.
    Q_PROPERTY(QString chosenName READ ChosenName NOTIFY chosenChanged)

public:
    enum class OpenMode
    {
        Default = 0,
        OnlyTrashcans = 1,
    };
    Q_ENUM(OpenMode)

    using DistrictType = GameData::DistrictSO::DistrictType;
    using DestinationType = GameData::DestinationSO::DestinationType;

    /// The lowest and highest fill of a trash can after the morning's refill.
    static constexpr float REFILL_MIN = 0.2F;
    static constexpr float REFILL_MAX = 1.0F;
    /// Seconds the "you are here" mark takes to move to a new place.
    static constexpr double MARK_SECONDS = 0.5;

    explicit Map(QObject* parent = nullptr);
    ~Map() override;

    void Initialize() override;

    /// Opens the map in `mode`, a number of `OpenMode`, for no one in particular.
    Q_INVOKABLE void Open(int mode);
    /// Opens the map; `onDestinationMoved` runs once, at the next arrival at a place of this district,
    /// unless the map closes first.
    void Open(OpenMode mode, std::function<void()> onDestinationMoved);
    Q_INVOKABLE void Close();
    /// A pin's click: shows the marker over it, unless it is where the character stands.
    Q_INVOKABLE void ShowConfirmToGo(int destination);
    void ShowConfirmToGo(DestinationType destination);
    /// The marker's button: walks to the chosen place. The map stays open.
    Q_INVOKABLE void ConfirmToGoClicked();
    /// The taxi button: pays the fare and rides to the other district. A ride under way takes no
    /// second fare.
    Q_INVOKABLE void MoveToOtherDistrict();

    /// The other district's name in the current language: "" without a slot or in an unknown district.
    [[nodiscard]] QString OtherDistrictStr() const;
    /// The fare and the currency word: "150 c.".
    [[nodiscard]] QString MoveToDistrictPriceStr() const;
    [[nodiscard]] QString HereName() const;
    [[nodiscard]] int ChosenDestination() const;
    [[nodiscard]] QString ChosenName() const;

    /// The pin of a place of the shown district, or none.
    [[nodiscard]] UI::UIDestination* Pin(DestinationType type) const;

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::DistrictsDictSO> _districtsDictSO {this, "districtsDictSO"};
    Engine::Inject<const GameData::ItemsDictSO> _itemsDictSO {this, "itemsDictSO"};

signals:
    void textsChanged();
    void chosenChanged();

private:
    [[nodiscard]] MapData& PlayerMap() const { return *_save->Player->Map; }
    [[nodiscard]] const GameData::DistrictSO* District(DistrictType type) const;
    /// "Table/key" of a place of the current district's name, or "".
    [[nodiscard]] QString NameOf(DestinationType type) const;
    void OnDistrictChanged(DistrictType district);
    /// Makes a pin for every place of the shown district, and puts the mark on the one of now.
    void MakePins();
    void OnDestinationChanged(DestinationType destination);
    void OnDayNumberChanged();
    void UpdateFillableDestinations();
    void SetConfirmShown(bool shown);
    /// Slides the mark to a pin's point, or sets it there when the map is closed or `instantly`.
    void MoveMark(QQuickItem* point, bool instantly = false);
    Engine::Task<void> Walk();
    void SwitchDistrict();

    tsl::ordered_map<DestinationType, QPointer<UI::UIDestination>> _uiDestinations;
    DestinationType _destinationToConfirm = DestinationType::VadorarezadeShop;
    Animations::Motion _motion;
    std::function<void()> _onDestinationMovedOnce;
    Engine::Subscription _languageWatch;

    QPointer<UI::UITaxiEffect> _taxiEffect;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<Movement> _movement;
    QPointer<Engine::ObjectPool> _destinationsPool;
    QPointer<UI::UITextButton> _changeDistrictButton;
    QPointer<Engine::Label> _districtEvent;
    QString _currency;
    QPointer<QQuickItem> _map;
    QPointer<QQuickItem> _destinationsZone;
    QPointer<QQuickItem> _mark;
    QPointer<QQuickItem> _confirm;
    QPointer<GameTriggersConstructor> _noMoneyTrigger;
    int _taxiPrice = 0;
};

} // namespace tamzo::Gameplay

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/activities/districts/MiniCategory.h"
#include "game/model/config/DestinationSO.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/config/MiniCategorySO.h"
#include "game/model/save/SlotSave.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <tsl/ordered_map.h>

namespace tamzo::Gameplay {

/// Shows the shortcuts to the district's places to eat and unwind, hides the one where the character
/// stands, and opens that place's panel on arrival.
class MiniCategoryController : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    /// Authored as `{ "Canteen": { "category": "Canteen", "button": canteenShortcut }, ... }`: the place,
    /// the mini category it hosts and the shortcut to it.
    Q_PROPERTY(
        QVariantMap categoryOnDestination READ CategoryOnDestination WRITE SetCategoryOnDestination REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::MiniCategory* category MEMBER _category REQUIRED)

public:
    using DestinationType = GameData::DestinationSO::DestinationType;
    using DistrictType = GameData::DistrictSO::DistrictType;
    using MiniCategoryType = GameData::MiniCategorySO::MiniCategoryType;

    /// What a place hosts and the shortcut that leads there (`MiniCategoryController::MiniCategoryData`).
    struct MiniCategoryData
    {
        MiniCategoryType Category = MiniCategoryType::Cheburechnaya;
        QPointer<QQuickItem> Button;
    };

    explicit MiniCategoryController(QObject* parent = nullptr);

    void Initialize() override;

    [[nodiscard]] QVariantMap CategoryOnDestination() const { return _authored; }
    void SetCategoryOnDestination(const QVariantMap& map);

private:
    void OnDistrictChanged(DistrictType district);
    void OnDestinationChanged(DestinationType destination);

    tsl::ordered_map<DestinationType, QPointer<QQuickItem>> _activeButtons;
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    QVariantMap _authored;
    tsl::ordered_map<DestinationType, MiniCategoryData> _categoryOnDestination;
    Engine::Inject<const GameData::DistrictsDictSO> _districts {this, "districts"};
    QPointer<MiniCategory> _category;
};

} // namespace tamzo::Gameplay

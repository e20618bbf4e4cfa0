#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/DistrictSO.h"
#include "game/model/save/SlotSave.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <tsl/ordered_map.h>

#include <vector>

namespace tamzo::Gameplay {

/// Shows the scene objects of the district the character is in and hides those of the other districts.
class DistrictController : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    /// Authored as `{ "Ridezizoraviv": [a, b], "Koltsevaya": [c] }`: district names to scene objects.
    Q_PROPERTY(QVariantMap gameobjectsOnDistricts READ GameobjectsOnDistricts WRITE SetGameobjectsOnDistricts
            REQUIRED)

public:
    using DistrictType = GameData::DistrictSO::DistrictType;

    explicit DistrictController(QObject* parent = nullptr);

    void Initialize() override;

    [[nodiscard]] QVariantMap GameobjectsOnDistricts() const { return _authored; }
    void SetGameobjectsOnDistricts(const QVariantMap& map);

private:
    void OnDistrictChanged(DistrictType district);

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    QVariantMap _authored;
    tsl::ordered_map<DistrictType, std::vector<QPointer<QQuickItem>>> _gameobjectsOnDistricts;
};

} // namespace tamzo::Gameplay

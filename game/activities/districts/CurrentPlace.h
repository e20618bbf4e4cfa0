#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "game/model/config/DistrictsDictSO.h"
#include "game/model/save/SlotSave.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Gameplay {

/// Where the character stands, for the scene's words: the destination and district by key and the
/// names the players read ("Places/Canteen"). Follows the map record from the scene's start.
class CurrentPlace : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(QString destination READ Destination NOTIFY placeChanged)
    Q_PROPERTY(QString district READ District NOTIFY placeChanged)
    /// The destination's name as a text reference, empty before the scene starts.
    Q_PROPERTY(QString destinationName READ DestinationName NOTIFY placeChanged)
    Q_PROPERTY(QString districtName READ DistrictName NOTIFY placeChanged)
    /// Whether the character stands at its home of the district, where the way home leads.
    Q_PROPERTY(bool atHome READ AtHome NOTIFY placeChanged)
    /// The destination's name in the selected language.
    Q_PROPERTY(QString destinationText READ DestinationText NOTIFY placeChanged)

public:
    using Behaviour::Behaviour;

    void Initialize() override;

    [[nodiscard]] QString Destination() const { return _destination; }
    [[nodiscard]] QString District() const { return _district; }
    [[nodiscard]] QString DestinationName() const { return _destinationName; }
    [[nodiscard]] QString DistrictName() const { return _districtName; }
    [[nodiscard]] QString DestinationText() const;
    [[nodiscard]] bool AtHome() const { return _atHome; }

signals:
    void placeChanged();

private:
    void Update();

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<const GameData::DistrictsDictSO> _districtsDictSO {this, "districtsDictSO"};
    QString _destination;
    QString _district;
    QString _destinationName;
    QString _districtName;
    bool _atHome = false;
};

} // namespace tamzo::Gameplay

/*
 * Reads the authored lists of scene objects by district and switches their visibility when the
 * district changes. SetGameobjectsOnDistricts reports bad entries and keeps the good ones, and
 * OnDistrictChanged goes through everything kept.
 */
#include "game/activities/districts/DistrictController.h"

#include "engine/scene/SceneLog.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

DistrictController::DistrictController(QObject* parent)
    : Behaviour(parent)
{ }

void DistrictController::SetGameobjectsOnDistricts(const QVariantMap& map)
{
    _authored = map;
    // A new map replaces the old one entirely.
    _gameobjectsOnDistricts.clear();
    const QMetaEnum districts = QMetaEnum::fromType<DistrictType>();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool known = false;
        // The flag decides, not the value: for an unknown name keyToValue returns -1, which is no
        // district to store under.
        const int value = districts.keyToValue(it.key().toLatin1().constData(), &known);
        if (!known) {
            Engine::SceneLog::Fault(this,
                QStringLiteral("%1: '%2' of 'gameobjectsOnDistricts' is no district")
                    .arg(Engine::SceneLog::Describe(this), it.key()));
            continue;
        }
        auto& objects = _gameobjectsOnDistricts[static_cast<DistrictType>(value)];
        for (const QVariant& entry : it.value().toList()) {
            auto* item = qobject_cast<QQuickItem*>(entry.value<QObject*>());
            if (item == nullptr) {
                Engine::SceneLog::Fault(this,
                    QStringLiteral("%1: an entry of '%2' in 'gameobjectsOnDistricts' is not a scene object")
                        .arg(Engine::SceneLog::Describe(this), it.key()));
                continue;
            }
            // Held as a QPointer, so an object destroyed later reads as null and is skipped when
            // visibility is set.
            objects.emplace_back(item);
        }
    }
}

void DistrictController::Initialize()
{
    _save->Player->Map->District.Subscribe(this, &DistrictController::OnDistrictChanged);
}

void DistrictController::OnDistrictChanged(DistrictType district)
{
    // Goes through all districts, so one without an entry of its own simply hides every listed
    // object.
    for (const auto& [owner, objects] : _gameobjectsOnDistricts) {
        for (const auto& object : objects) {
            if (object)
                object->setVisible(owner == district);
        }
    }
}

} // namespace tamzo::Gameplay

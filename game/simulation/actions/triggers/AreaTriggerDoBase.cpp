/*
 * Finds the collider to watch at start, lets the subclass connect to it, and then filters each
 * reported collider by layer and tag before raising the event. Depending on the destroy setting,
 * the first accepted collider also removes the script or its whole item.
 */
#include "game/simulation/actions/triggers/AreaTriggerDoBase.h"

#include "engine/core/Log.h"
#include "framework/addons/Extensions.h"

#include <QQuickItem>

namespace Drenmoor::Gameplay {

void AreaTriggerDoBase::Start()
{
    auto* area = FindArea();
    if (!area) {
        tamzo::Engine::Log::Warning(
            "AreaTriggerDoBase: no trigger collider on the item of " + objectName().toStdString());
        return;
    }
    Listen(*area);
}

tamzo::Engine::Collider2D* AreaTriggerDoBase::FindArea() const
{
    if (_collider)
        return _collider;
    auto* host = HostItem();
    if (!host)
        return nullptr;
    // Takes the first collider among the direct children; deeper ones are not searched.
    for (auto* child : host->children()) {
        if (auto* collider = qobject_cast<tamzo::Engine::Collider2D*>(child))
            return collider;
    }
    return nullptr;
}

void AreaTriggerDoBase::Trigger(tamzo::Engine::Collider2D* collider)
{
    if (!collider || _done)
        return;
    // A mask of 5 has bits 0 and 2 set, so layers 0 and 2 pass and layer 1 is dropped.
    if (!tamzo::Addons::Extensions::IsLayerInsideMask(
            collider->Layer(), static_cast<std::uint32_t>(_layerMask)))
        return;
    if (_checkTag && collider->Tag() != _requireTag)
        return;
    emit triggeredEvent(collider);
    switch (_destroyOnTrigger) {
    case DestroyType::None:
        break;
    case DestroyType::Script:
        // Deletion waits for the event loop, so the flag keeps further colliders from raising the
        // event in the meantime.
        _done = true;
        deleteLater();
        break;
    case DestroyType::Gameobject:
        _done = true;
        if (auto* host = HostItem())
            host->deleteLater();
        else
            deleteLater();
        break;
    }
}

} // namespace Drenmoor::Gameplay

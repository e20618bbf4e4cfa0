/*
 * Turns the authored map into typed entries, then follows two values of the save. The district
 * decides which shortcuts are shown and collects them as active; the destination hides the active
 * one where the character stands and sets up or clears the panel. The map has to be set before the
 * district is reported, since the district handler walks its entries.
 */
#include "game/activities/districts/MiniCategoryController.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLog.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

MiniCategoryController::MiniCategoryController(QObject* parent)
    : Behaviour(parent)
{ }

void MiniCategoryController::SetCategoryOnDestination(const QVariantMap& map)
{
    _authored = map;
    _categoryOnDestination.clear();
    const QMetaEnum destinations = QMetaEnum::fromType<DestinationType>();
    const QMetaEnum categories = QMetaEnum::fromType<MiniCategoryType>();
    auto fault = [this](const QString& what) {
        Engine::SceneLog::Fault(this, Engine::SceneLog::Describe(this) + QStringLiteral(": ") + what);
    };
    // A faulty entry is reported and skipped, so the remaining places still load.
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool known = false;
        const int destination = destinations.keyToValue(it.key().toLatin1().constData(), &known);
        if (!known) {
            fault(QStringLiteral("'%1' of 'categoryOnDestination' is no destination").arg(it.key()));
            continue;
        }
        const QVariantMap fields = it.value().toMap();
        const QString categoryName = fields.value(QStringLiteral("category")).toString();
        // This lookup overwrites `known`, so the check below speaks of the category and no longer
        // of the destination.
        const int category = categories.keyToValue(categoryName.toLatin1().constData(), &known);
        auto* button = qobject_cast<QQuickItem*>(fields.value(QStringLiteral("button")).value<QObject*>());
        if (!known || button == nullptr) {
            fault(QStringLiteral("'%1' needs a 'category' that is a mini category and a 'button'")
                      .arg(it.key()));
            continue;
        }
        _categoryOnDestination[static_cast<DestinationType>(destination)]
            = MiniCategoryData {static_cast<MiniCategoryType>(category), button};
    }
}

void MiniCategoryController::Initialize()
{
    // Should subscribing report the current value at once, this order fills the active buttons
    // before the destination handler walks them.
    _save->Player->Map->District.Subscribe(this, &MiniCategoryController::OnDistrictChanged);
    _save->Player->Map->Destination.Subscribe(this, &MiniCategoryController::OnDestinationChanged);
}

void MiniCategoryController::OnDistrictChanged(DistrictType district)
{
    _activeButtons.clear();
    const auto asset = _districts->Districts.find(district);
    for (const auto& [destination, data] : _categoryOnDestination) {
        // A district without an asset counts as having no destinations, which hides all the
        // shortcuts.
        const bool here = asset != _districts->Districts.end()
            && asset->second.Destinations.find(destination) != asset->second.Destinations.end();
        if (data.Button)
            data.Button->setVisible(here);
        if (here)
            _activeButtons[destination] = data.Button;
    }
}

void MiniCategoryController::OnDestinationChanged(DestinationType destination)
{
    for (const auto& [place, button] : _activeButtons) {
        if (button)
            button->setVisible(place != destination);
    }
    if (!_category)
        return;
    // Looked up among all authored places, not just the active ones, so the panel doesn't depend
    // on the district's list.
    const auto found = _categoryOnDestination.find(destination);
    if (found != _categoryOnDestination.end())
        _category->Setup(found->second.Category);
    else
        _category->Clear();
}

} // namespace tamzo::Gameplay

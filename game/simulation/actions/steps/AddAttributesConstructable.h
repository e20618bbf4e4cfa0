#pragma once

#include "engine/core/Vector2.h"
#include "game/simulation/actions/Constructable.h"

#include <QVariantMap>
#include <tsl/ordered_map.h>

namespace tamzo::Gameplay {

/// Changes attributes by amounts drawn from a range per attribute (both ends included).
///
/// The preview shows a loss already reduced by the attribute's reduction share, and the attribute then
/// reduces that loss again when it is applied, so a loss arrives reduced twice.
class AddAttributesConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    /// Authored as `{ "Satiety": [-10, -5], "Health": 3 }`: attribute names to a range or a fixed value.
    Q_PROPERTY(QVariantMap attributes READ AttributesMap WRITE SetAttributesMap)

public:
    using Ranges = tsl::ordered_map<AttributeType, Engine::Vector2>;
    using Values = tsl::ordered_map<AttributeType, float>;

    using Constructable::Constructable;

    void Build(GameTriggersConstructor* constructor, const Values& fixedValues);
    void Build(GameTriggersConstructor* constructor, Ranges ranges);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override;

    [[nodiscard]] QVariantMap AttributesMap() const;
    void SetAttributesMap(const QVariantMap& attributes);

private:
    Ranges _attributes;
};

} // namespace tamzo::Gameplay

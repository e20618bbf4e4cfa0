#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "game/model/config/AttributeKeys.h"
#include "game/ui/hud/UIAttribute.h"

#include <QPointer>
#include <QVariantMap>

#include <tsl/ordered_map.h>

namespace tamzo::UI {

/// The five attribute bars of the head-up display.
class UIAttributes : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Attribute name to its `UIAttribute`.
    Q_PROPERTY(QVariantMap attributes READ Attributes WRITE SetAttributesMap REQUIRED)

public:
    using AttributeType = GameData::AttributeKeys::AttributeType;

    explicit UIAttributes(QObject* parent = nullptr);

    /// The bar of `type` shows value / 100 (-100..100 becomes -1..1; at or below 0 the bar is empty).
    void SetAttribute(AttributeType type, float value);
    void SetAttributes(const tsl::ordered_map<AttributeType, float>& values);
    /// x: the current value, y: the change.
    void SetPreAttributes(const tsl::ordered_map<AttributeType, Engine::Vector2>& previews);
    Q_INVOKABLE void SetPreAttribute(
        tamzo::GameData::AttributeKeys::AttributeType type, float start, float change);
    Q_INVOKABLE void HidePreAttributes();

    [[nodiscard]] UIAttribute* Bar(AttributeType type) const;
    [[nodiscard]] QVariantMap Attributes() const { return _authored; }
    void SetAttributesMap(const QVariantMap& map);

private:
    QVariantMap _authored;
    tsl::ordered_map<AttributeType, QPointer<UIAttribute>> _attributes;
};

} // namespace tamzo::UI

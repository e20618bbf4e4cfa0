#pragma once

#include "engine/scene/Behaviour.h"
#include "game/model/config/AttributeKeys.h"
#include "game/ui/hud/UIAttributeStatus.h"

#include <QPointer>
#include <QVariantMap>

#include <tsl/ordered_map.h>

namespace tamzo::UI {

/// The trend arrows of all five attributes.
class UIAttributesStatuses : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Attribute name to its `UIAttributeStatus`.
    Q_PROPERTY(QVariantMap attributes READ Attributes WRITE SetAttributes REQUIRED)

public:
    using AttributeType = GameData::AttributeKeys::AttributeType;

    explicit UIAttributesStatuses(QObject* parent = nullptr);

    void SetStatus(AttributeType type, float rate);
    void SetStatus(const std::pair<AttributeType, float>& entry) { SetStatus(entry.first, entry.second); }
    /// Every attribute of this display: its rate from `rates`, 0 when absent.
    void SetStatuses(const tsl::ordered_map<AttributeType, float>& rates);

    [[nodiscard]] QVariantMap Attributes() const { return _authored; }
    void SetAttributes(const QVariantMap& map);

private:
    QVariantMap _authored;
    tsl::ordered_map<AttributeType, QPointer<UIAttributeStatus>> _attributes;
};

} // namespace tamzo::UI

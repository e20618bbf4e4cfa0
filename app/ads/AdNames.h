#pragma once

#include "engine/scene/Behaviour.h"

#include <QMetaEnum>

#include <string>

namespace tamzo::Ads {

/// Names the advertisement placements; a placement is named by the text of its value.
class AdNames : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AdName
    {
        MenuGetCurrency = 0,
        GameEveryNDay = 1,
        GameUponLoad = 2,
        GameRevive = 3
    };
    Q_ENUM(AdName)

    using Behaviour::Behaviour;

    /// "GameRevive", for example.
    static std::string NameOf(AdName name)
    {
        const char* key = QMetaEnum::fromType<AdName>().valueToKey(static_cast<int>(name));
        return key != nullptr ? key : std::to_string(static_cast<int>(name));
    }
};

} // namespace tamzo::Ads

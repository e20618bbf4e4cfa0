#pragma once

#include "engine/core/Color.h"
#include "game/model/config/AttributeKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

struct EffectContainer;

/// A timed effect on the character: its rates while it lasts and what comes when it ends.
class PlayerEffectSO
{
    Q_GADGET

public:
    enum class EffectType
    {
        Cheerfulness = 0,
        Satiety,
        Injury,
        Inspiration = 4,
        Weakness,
        Regeneration,
        Happiness = 8,
        Nausea,
        Reborn,
        Adrenaline,
        AdrenalineReload,
    };
    Q_ENUM(EffectType)

    LocalizedText Name;
    LocalizedText Description;
    Picture Sprite;
    Engine::Color StartColor;
    Engine::Color EndColor;
    /// Kept for the designer; the game's rules do not read it.
    bool IsStackable = false;
    /// Per-minute rates while the effect is active.
    Dictionary<AttributeKeys::AttributeType, float> Attributes;
    /// Added once when the effect ends.
    Dictionary<AttributeKeys::AttributeType, float> AttributesOnEnd;
    /// Effects given when it ends.
    std::vector<EffectContainer> EffectsOnEnd;
    bool ShowMessageOnEnd = false;
    LocalizedText Message;

    template <typename V> void Fields(V& v)
    {
        v("Name", Name);
        v("Description", Description);
        v("Sprite", Sprite);
        v("StartColor", StartColor);
        v("EndColor", EndColor);
        v("IsStackable", IsStackable);
        v("Attributes", Attributes);
        v("AttributesOnEnd", AttributesOnEnd);
        v("EffectsOnEnd", EffectsOnEnd);
        v("ShowMessageOnEnd", ShowMessageOnEnd);
        v("Message", Message);
    }
};

} // namespace tamzo::GameData

// An effect container names its effect by this class's key, so it comes after the class.
#include "game/model/config/EffectContainer.h"

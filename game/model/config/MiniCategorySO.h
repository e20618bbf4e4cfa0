/*
 * Describes a place and the actions it offers as plain data. The place holds its look and a list
 * of actions, and each action carries its price, sound, attribute ranges and possible effects.
 * Both levels expose their members through `Fields`, so a visitor can walk from the place down to
 * a single action.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/model/config/AttributeKeys.h"
#include "game/model/config/AudioLibraryKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/FloatPair.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/RandomEffect.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// A place to eat or unwind, and what can be had there.
class MiniCategorySO
{
    Q_GADGET

public:
    enum class MiniCategoryType
    {
        Cheburechnaya = 0,
        Canteen,
        FastFood,
        WalkWithFriends,
        ClubMagicCity,
    };
    // Makes the enumerator names available at run time through Qt's meta-object, which needs the
    // `Q_GADGET` above; renaming an enumerator changes that name too.
    Q_ENUM(MiniCategoryType)

    struct MiniCategoryAction
    {
        LocalizedText Comments;
        /// The button's text.
        LocalizedText String;
        int Price = 0;
        bool PlaySound = false;
        // The default is a real sound, so this field alone cannot express silence.
        AudioLibrarySounds Sound = AudioLibrarySounds::Ambience;
        /// The range of each change.
        Dictionary<AttributeKeys::AttributeType, FloatPair> Attributes;
        /// 0 to 1.
        float EffectChance = 0.0F;
        std::vector<RandomEffect> Effects;

        // The visitor sees only what is listed here: a new member needs its own line, under a name
        // that stays stable for whatever uses it.
        template <typename V> void Fields(V& v)
        {
            v("Comments", Comments);
            v("String", String);
            v("Price", Price);
            v("PlaySound", PlaySound);
            v("Sound", Sound);
            v("Attributes", Attributes);
            v("EffectChance", EffectChance);
            v("Effects", Effects);
        }
    };

    Engine::Color MainColor;
    Engine::Color DesColor;
    LocalizedText Name;
    std::vector<MiniCategoryAction> Actions;

    template <typename V> void Fields(V& v)
    {
        v("MainColor", MainColor);
        v("DesColor", DesColor);
        v("Name", Name);
        v("Actions", Actions);
    }
};

} // namespace tamzo::GameData

/*
 * Extends the item quest with the settings for a refusal: a comment, attribute changes, a damage
 * effect and a sound. The comment, effect and sound each have a flag beside them, since their
 * default values alone do not say whether they apply.
 */
#pragma once

#include "game/model/config/AttributeKeys.h"
#include "game/model/config/AudioLibraryKeys.h"
#include "game/model/config/Dictionary.h"
#include "game/model/config/ItemQuestSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// A quest that takes whatever item the player hands over, and what a refusal costs.
class AnyItemQuestSO : public ItemQuestSO
{
    Q_GADGET

public:
    bool HasCommentOnFailed = false;
    MessageKeys::MessageType OnFailedType = MessageKeys::MessageType::Adaptive;
    LocalizedText OnFailedComment;
    Dictionary<AttributeKeys::AttributeType, float> OnFailedAttributes;
    bool CanPlayDamagedEffect = false;
    bool ShouldPlaySoundOnFailed = false;
    AudioLibrarySounds SoundOnFailed = AudioLibrarySounds::Ambience;

    // Hides the base version rather than overriding it, so a call through an `ItemQuestSO`
    // reference visits the base members only.
    template <typename V> void Fields(V& v)
    {
        // Without this call the inherited members would not be visited.
        ItemQuestSO::Fields(v);
        v("HasCommentOnFailed", HasCommentOnFailed);
        v("OnFailedType", OnFailedType);
        v("OnFailedComment", OnFailedComment);
        v("OnFailedAttributes", OnFailedAttributes);
        v("CanPlayDamagedEffect", CanPlayDamagedEffect);
        v("ShouldPlaySoundOnFailed", ShouldPlaySoundOnFailed);
        v("SoundOnFailed", SoundOnFailed);
    }
};

} // namespace tamzo::GameData

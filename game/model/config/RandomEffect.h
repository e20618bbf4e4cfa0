#pragma once

#include "game/model/config/EffectContainer.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/MessageKeys.h"

namespace tamzo::GameData {

/// One entry of a weighted draw of effects, with the comment that comes with it.
struct RandomEffect
{
    EffectContainer Effect;
    float Weight = 0.0F;
    bool HasComment = false;
    bool SplitComment = false;
    MessageKeys::MessageType MessageType = MessageKeys::MessageType::Adaptive;
    LocalizedText Comment;

    template <typename V> void Fields(V& v)
    {
        v("Effect", Effect);
        v("Weight", Weight);
        v("HasComment", HasComment);
        v("SplitComment", SplitComment);
        v("MessageType", MessageType);
        v("Comment", Comment);
    }
};

} // namespace tamzo::GameData

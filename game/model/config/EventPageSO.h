#pragma once

#include "engine/core/Json.h"
#include "game/model/config/LocalizedText.h"
#include "game/model/config/Picture.h"

#include <QtCore/QObject>

#include <vector>

namespace tamzo::GameData {

/// A page of a story event: who is there, what is said and the answers the player can give.
class EventPageSO
{
    Q_GADGET

public:
    struct Answer
    {
        /// The steps the answer runs, each an object whose "$type" names the step; the action layer builds
        /// them.
        Engine::Json Sequence = Engine::Json::array();

        template <typename V> void Fields(V& v) { v("Sequence", Sequence); }
    };

    std::vector<Picture> Opponents;
    Picture Background;
    LocalizedText Data;
    std::vector<Answer> Answers;

    template <typename V> void Fields(V& v)
    {
        v("Opponents", Opponents);
        v("Background", Background);
        v("Data", Data);
        v("Answers", Answers);
    }
};

} // namespace tamzo::GameData

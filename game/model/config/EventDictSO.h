/*
 * Keeps the story events in a table keyed by event type, which Fields exposes to visitors as one
 * entry.
 */
#pragma once

#include "game/model/config/Dictionary.h"
#include "game/model/config/EventSO.h"

#include <QtCore/QObject>

namespace tamzo::GameData {

/// Every story event.
class EventDictSO
{
    Q_GADGET

public:
    Dictionary<EventSO::EventType, EventSO> Events;

    template <typename V> void Fields(V& v) { v("Events", Events); }
};

} // namespace tamzo::GameData

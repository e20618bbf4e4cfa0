#pragma once

#include "game/model/config/LocalizedText.h"

#include <QString>

namespace tamzo::UI {

/// The current language's text of a "Table/key" reference authored in a scene, for a component's shown
/// properties.
QString Text(const QString& reference);
/// The current language's text of a content text; empty for no text.
QString Text(const GameData::LocalizedText& text);

} // namespace tamzo::UI

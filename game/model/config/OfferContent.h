#pragma once

#include "game/model/config/ContentLibrary.h"

namespace tamzo::Engine {
class Container;
}

namespace tamzo::GameData {

/// Offers every configuration asset of `library` in `container` under its own type. Palettes and the like
/// come several to a class: components find those by name in the library.
void OfferContent(Engine::Container& container, const ContentLibrary& library);

} // namespace tamzo::GameData

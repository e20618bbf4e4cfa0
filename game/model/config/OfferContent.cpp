/*
 * Registers the library's assets in the container by type: `ContentAssets::ForEach` drives the
 * visitor, which turns each single asset into one registration.
 */
#include "game/model/config/OfferContent.h"

#include "engine/scene/Container.h"
#include "game/model/config/ContentAssets.h"

namespace tamzo::GameData {

namespace {
struct Offerer
{
    Engine::Container& container;
    const ContentLibrary& library;

    // The member argument goes unused; the type alone selects the asset.
    template <typename T, typename Member> void Table(Member /*table*/) { Offer<T>(); }
    template <typename T> void Object() { Offer<T>(); }
    // Left empty because one type cannot tell several assets apart.
    template <typename T> void Several() { }

    template <typename T> void Offer()
    {
        container.RegisterInstance<T>(std::const_pointer_cast<T>(library.Shared<T>()));
    }
};
} // namespace

void OfferContent(Engine::Container& container, const ContentLibrary& library)
{
    Offerer offerer {container, library};
    ContentAssets::ForEach(offerer);
}

} // namespace tamzo::GameData

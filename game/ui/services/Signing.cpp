/*
 * Keeps each stamp on its way as a task in `_stamping`; emptying that list is how `Clear` and
 * `ShowSigned` drop it.
 */
#include "game/ui/services/Signing.h"

#include "engine/core/Random.h"

namespace tamzo::UI {

void Signing::Clear()
{
    _stamping.clear();
    _signature.clear();
    _stamped = false;
}

void Signing::ShowSigned(const QString& signature)
{
    _stamping.clear();
    _signature = signature;
    _stamped = true;
}

void Signing::Sign(const QStringList& pictures, double delay, std::function<void()> stamped)
{
    // With no pictures the signature stays as it was, and the stamp still follows.
    if (!pictures.isEmpty())
        _signature = pictures.at(Engine::Random::Shared().Range(0, static_cast<int>(pictures.size())));
    _stamping.push_back(StampAsync(delay, std::move(stamped)));
}

Engine::Task<void> Signing::StampAsync(double delay, std::function<void()> stamped)
{
    co_await Engine::Delay(delay);
    _stamped = true;
    // Calling an empty std::function would throw.
    if (stamped)
        stamped();
}

} // namespace tamzo::UI

/*
 * Connects the save slot's clock and day counter to the time text and the bottle price.
 * `Initialize` subscribes the handlers only once the slot and its world are found, so they use
 * both unchecked.
 */
#include "game/simulation/world/WorldLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizedString.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::Gameplay {

void WorldLogic::Initialize()
{
    if (!_save || !_save->World) {
        Engine::Log::Error("WorldLogic: no game slot to run");
        return;
    }
    // A source that is already set is kept.
    if (auto* text = BottlesPriceLocalizedEvent(); text && !text->Source())
        text->SetSource(this);
    _save->World->Time().Subscribe(this, &WorldLogic::OnTimeChanged);
    // Skipping the first value keeps the saved price until the day really changes.
    _save->World->DayNumber.Skip(1).Subscribe(this, &WorldLogic::OnDayChanged);
    if (_timeScaleHandler)
        _timeScaleHandler->SetTimeScale(1.0F);
    // Texts bound to the price read it before the slot was there.
    emit bottleSellPriceChanged();
}

void WorldLogic::OnTimeChanged(int time)
{
    UI::SetText(_timeTmp, Addons::Extensions::FormatAsHours(time));
}

void WorldLogic::OnDayChanged()
{
    // With the range 2 to 5 the price is 2, 3 or 4. It is stored before the signal, because bound
    // texts read it back through `BottleSellPrice`.
    _save->World->BottlesSellPrice.Set(Engine::Random::Shared().Range(_bottlesRange.x(), _bottlesRange.y()));
    emit bottleSellPriceChanged();
}

QString WorldLogic::BottleSellPrice() const
{
    if (!_save || !_save->World)
        return QStringLiteral("0");
    return QString::number(_save->World->BottlesSellPrice.Value());
}

Localization::LocalizedString* WorldLogic::BottlesPriceLocalizedEvent() const
{
    return qobject_cast<Localization::LocalizedString*>(_bottlesPriceLocalizedEvent.data());
}

void WorldLogic::SetBottlesPriceLocalizedEvent(Localization::LocalizedString* text)
{
    _bottlesPriceLocalizedEvent = text;
}

} // namespace tamzo::Gameplay

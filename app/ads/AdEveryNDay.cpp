#include "app/ads/AdEveryNDay.h"

#include "app/ads/AdNames.h"

namespace tamzo::Ads {

void AdEveryNDay::Initialize()
{
    SetDaysPassed(_daysWithoudAd);
    _save->World->DayNumber.Skip(1).Subscribe(this, [this](int) { OnNewDay(); });
}

void AdEveryNDay::OnNewDay()
{
    const int before = _daysPassed;
    SetDaysPassed(before - 1);
    if (before >= 2)
        return;
    // Refused or not loaded (the cooldown, no network): asked again on the next day.
    _adManager->Service->ShowInterstitial(
        GetLifetime(), AdNames::NameOf(AdNames::AdName::GameEveryNDay), nullptr,
        [this] { SetDaysPassed(_daysWithoudAd); }, nullptr, nullptr);
}

void AdEveryNDay::SetDaysPassed(int days)
{
    if (days == _daysPassed)
        return;
    _daysPassed = days;
    emit daysPassedChanged();
}

} // namespace tamzo::Ads

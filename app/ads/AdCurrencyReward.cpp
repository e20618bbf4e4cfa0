/*
 * Runs the cycle of a rewarded video and its cooldown. The date of the last reward in the settings
 * record drives everything: Check turns it into either a countdown or the watch button.
 * PlayRewarded asks for a video, OnReward credits it and sets a new date, and that change comes
 * back to Check through the subscription made in Follow.
 */
#include "app/ads/AdCurrencyReward.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsNames.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

namespace tamzo::Ads {

std::shared_ptr<Save::UserData> AdCurrencyReward::Record() const
{
    return std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings());
}

void AdCurrencyReward::Initialize()
{
    if (_timer) {
        _timer->OnValueChanged.Subscribe(_timerListeners, [this](float seconds) {
            UI::SetText(_txtTimer, _timer->GetFormatedTime(_timer->GetTimeData(seconds)));
        });
        // The end of the countdown does not unlock the button by itself; the stored date is
        // measured again.
        _timer->OnTimerEnd.Subscribe(_timerListeners, [this] {
            if (const auto record = Record())
                Check(record->LastIntercurrencyReward.Value());
        });
    }
    Follow();
}

void AdCurrencyReward::Follow()
{
    // Drops the subscription to the former record first, so that a record replaced at sign-in can
    // no longer move the countdown.
    _record.Clear();
    if (const auto record = Record())
        record->LastIntercurrencyReward.Subscribe(_record, [this](const QDateTime& last) { Check(last); });
}

void AdCurrencyReward::Check(const QDateTime& lastReward)
{
    const qint64 elapsedMs = lastReward.msecsTo(QDateTime::currentDateTimeUtc());
    const double elapsedSeconds = static_cast<double>(elapsedMs) / 1000.0;
    // The comparison is strict: at exactly the cooldown the button is still hidden.
    if (elapsedSeconds / 60.0 > static_cast<double>(_minutesCooldown)) {
        if (_timer)
            _timer->SetTimer(false);
        if (_timerGO)
            _timerGO->setVisible(false);
        if (_watchAdGO)
            _watchAdGO->setVisible(true);
        emit waitingChanged();
        return;
    }
    if (_timer) {
        // With a cooldown of 30 minutes and 12 passed, 1800 - 720 leaves 1080 seconds.
        _timer->SetSeconds(static_cast<float>(_minutesCooldown * 60.0 - elapsedSeconds));
        UI::SetText(_txtTimer, _timer->GetFormatedTime(_timer->GetTimeData(_timer->Seconds())));
    }
    if (_timerGO)
        _timerGO->setVisible(true);
    if (_timer)
        _timer->SetTimer(true);
    if (_watchAdGO)
        _watchAdGO->setVisible(false);
    // Waiting is read from the timer's running state, so the signal must follow SetTimer.
    emit waitingChanged();
}

void AdCurrencyReward::PlayRewarded()
{
    if (IsWaiting())
        return;
    // Set before the request, so that a video which never appears still ends in a message.
    _loading->SetTimeout(SHOW_TIMEOUT, Engine::Callback<>(*this, [this] { ShowMessage(_errorOccurred); }));
    Show(false);
}

void AdCurrencyReward::Show(bool retried)
{
    auto& service = *_adManager->Service;
    service.ShowRewarded(
        GetLifetime(), AdNames::NameOf(_adName),
        [this] {
            Engine::Log::Info("PlayRewarded: Open");
            _applicationBehaviour->MuteAllVolume(true);
        },
        [this, retried] {
            Engine::Log::Info("PlayRewarded: Timeout");
            // One more try when a video has come in meanwhile; never an endless round of them.
            if (!retried && _adManager->Service->IsAdLoaded(AdService::AdType::Rewarded)) {
                Engine::Log::Info("PlayRewarded: Loaded, show!");
                // The flag limits this to one retry. Returning here skips StopLoading, so the
                // loading display goes on into the second request.
                Show(true);
                return;
            }
            Engine::Log::Info("PlayRewarded: Not loaded.");
            StopLoading();
            ShowMessage(_errorOccurred);
            _applicationBehaviour->MuteAllVolume(false);
        },
        [this](bool rewarded) { OnReward(rewarded); });
}

void AdCurrencyReward::OnReward(bool rewarded)
{
    // Loading and mute are undone before the result is looked at, so a video closed early also
    // gives the sound back.
    StopLoading();
    _applicationBehaviour->MuteAllVolume(false);
    Engine::Log::Info(std::string("PlayRewarded: ") + (rewarded ? "True" : "False"));
    if (!rewarded) {
        ShowMessage(_errorCloseAd);
        return;
    }
    if (_analyticsSender)
        _analyticsSender->Send(Engine::AnalyticsNames::EventEarnVirtualCurrency,
            Engine::AnalyticsParameter(Engine::AnalyticsNames::ParameterValue, _reward));
    ShowMessage(_goodPurchase);
    const auto record = Record();
    if (record == nullptr)
        return;
    record->Intercurrency.Set(record->Intercurrency.Value() + _reward);
    // Setting the date notifies Check, which hides the button and starts the next countdown.
    // Saving comes last, so that the new sum and its date are stored together.
    record->LastIntercurrencyReward.Set(QDateTime::currentDateTimeUtc());
    _saveManager->SaveSettings();
}

void AdCurrencyReward::ShowMessage(const QString& message)
{
    _adaptiveMessage->Show(UI::Text(message));
}

void AdCurrencyReward::StopLoading()
{
    _loading->Stop();
}

} // namespace tamzo::Ads

/*
 * Offers a revive in exchange for a rewarded video. TryRevive starts the loading timeout, then
 * requests the video, and the callbacks mute the game while it plays and settle the outcome.
 */
#include "app/ads/AdRevive.h"

#include "app/ads/AdNames.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

namespace tamzo::Ads {

void AdRevive::TryRevive()
{
    _loading->SetTimeout(SHOW_TIMEOUT, Engine::Callback<>(*this, [this] { ShowMessage(_errorOccurred); }));
    _adManager->Service->ShowRewarded(
        GetLifetime(), AdNames::NameOf(AdNames::AdName::GameRevive),
        [this] {
            Engine::Log::Info("PlayRewarded: Open");
            _applicationBehaviour->MuteAllVolume(true);
        },
        [this] {
            // A failed request ends here with a message; unlike the savings advert, it is not
            // tried a second time.
            _loading->Stop();
            ShowMessage(_errorOccurred);
            _applicationBehaviour->MuteAllVolume(false);
        },
        [this](bool rewarded) {
            // Done ahead of the result check, so that both outcomes end the loading and restore
            // the sound.
            _loading->Stop();
            _applicationBehaviour->MuteAllVolume(false);
            Engine::Log::Info(std::string("PlayRewarded: ") + (rewarded ? "True" : "False"));
            if (!rewarded) {
                ShowMessage(_errorCloseAd);
                return;
            }
            if (_characterLogic)
                _characterLogic->Revive();
            ShowMessage(_goodPurchase);
        });
}

void AdRevive::ShowMessage(const QString& message)
{
    _adaptiveMessage->Show(UI::Text(message));
}

} // namespace tamzo::Ads

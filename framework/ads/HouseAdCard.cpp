/*
 * Mirrors the network's current card into properties for the scene. CardShown and CardClosed set
 * and clear the copy, and a frame subscription refreshes the seconds between them.
 */
#include "framework/ads/HouseAdCard.h"

#include "engine/core/FrameLoop.h"

namespace tamzo::Ads {

HouseAdCard::HouseAdCard(QObject* parent)
    : QObject(parent)
    , _network(&Engine::HouseAds::Shared())
{
    Listen();
}

void HouseAdCard::SetNetwork(Engine::HouseAds& network)
{
    // Must come before Listen, or events of the former network would still change this card.
    _lifetime.Clear();
    _network = &network;
    Listen();
}

void HouseAdCard::Listen()
{
    // Takes up a card that was already showing before the subscription.
    _card = _network->Showing();
    _network->CardShown.Subscribe(_lifetime, [this](const Engine::HouseAds::Card& card) {
        _card = card;
        _secondsLeft = card.Duration;
        // The card counts down in real time: the game's scaled clock stands still while it shows.
        _ticking = Engine::FrameLoop::Current().OnUpdate(
            [this](double) {
                // Read from the network, not summed from frame times, so the two cannot drift
                // apart.
                _secondsLeft = _network->SecondsLeft();
                emit secondsLeftChanged();
            },
            Engine::Clock::Unscaled);
        emit cardChanged();
        emit secondsLeftChanged();
    });
    _network->CardClosed.Subscribe(_lifetime, [this](bool) {
        _ticking.Dispose();
        _card.reset();
        _secondsLeft = 0.0;
        emit cardChanged();
        emit secondsLeftChanged();
    });
}

QString HouseAdCard::Placement() const
{
    return _card ? QString::fromStdString(_card->Placement) : QString();
}

QString HouseAdCard::Caption() const
{
    return _card ? QString::fromStdString(_card->Caption) : QString();
}

void HouseAdCard::Close()
{
    // The copy is cleared only when CardClosed arrives.
    _network->Close();
}

} // namespace tamzo::Ads

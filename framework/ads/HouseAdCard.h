#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/HouseAds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamzo::Ads {

/// What the scene needs to draw the advertisement card: whether one shows, the shop it advertises (a
/// "HouseAds/<shop>" text of a name and a line), the seconds left and the way to close it early.
///
/// The global scene holds one and shows its card while `showing`; the card's close button calls
/// `Close()`. A rewarded video closed before its end earns nothing.
class HouseAdCard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing READ Showing NOTIFY cardChanged)
    Q_PROPERTY(bool rewarded READ Rewarded NOTIFY cardChanged)
    Q_PROPERTY(QString placement READ Placement NOTIFY cardChanged)
    Q_PROPERTY(QString caption READ Caption NOTIFY cardChanged)
    Q_PROPERTY(double duration READ Duration NOTIFY cardChanged)
    Q_PROPERTY(double secondsLeft READ SecondsLeft NOTIFY secondsLeftChanged)

public:
    explicit HouseAdCard(QObject* parent = nullptr);
    /// For tests: the card of another network than the process's.
    void SetNetwork(Engine::HouseAds& network);

    [[nodiscard]] bool Showing() const { return _card.has_value(); }
    [[nodiscard]] bool Rewarded() const { return _card && _card->Rewarded; }
    [[nodiscard]] QString Placement() const;
    [[nodiscard]] QString Caption() const;
    [[nodiscard]] double Duration() const { return _card ? _card->Duration : 0.0; }
    [[nodiscard]] double SecondsLeft() const { return _secondsLeft; }

    Q_INVOKABLE void Close();

signals:
    void cardChanged();
    void secondsLeftChanged();

private:
    void Listen();

    Engine::HouseAds* _network;
    std::optional<Engine::HouseAds::Card> _card;
    double _secondsLeft = 0.0;
    Engine::Lifetime _lifetime;
    Engine::Subscription _ticking;
};

} // namespace tamzo::Ads

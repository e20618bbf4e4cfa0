#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/services/IGameServices.h"
#include "game/model/config/PlayerScoreSO.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace tamzo::UI {

/// One row of the leaderboard: a player's portrait, name, place and score, coloured by the place.
class PlayerScore : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* playerPortrait MEMBER _playerPortrait REQUIRED)
    Q_PROPERTY(QQuickItem* playerNameTmp MEMBER _playerNameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* playerScoreTmp MEMBER _playerScoreTmp REQUIRED)
    Q_PROPERTY(QQuickItem* playerPlaceTmp MEMBER _playerPlaceTmp REQUIRED)
    Q_PROPERTY(QQuickItem* placeBackground MEMBER _placeBackground REQUIRED)
    /// The row's outline: an item with a `color`.
    Q_PROPERTY(QQuickItem* outline MEMBER _outline REQUIRED)

public:
    using Behaviour::Behaviour;

    Engine::Inject<const GameData::PlayerScoreSO> _config {this, "config"};

    /// Shows the row for `user`; `portrait` stands in for a user without a picture of their own.
    void FillData(const GameServices::IGameServices::User& user, const QUrl& portrait);
    /// The colour of a place: the top three each their own, then the top ten, the top hundred, the rest.
    [[nodiscard]] static QColor ColorOfPlace(const GameData::PlayerScoreSO& config, int place);

private:
    QPointer<QQuickItem> _playerPortrait;
    QPointer<QQuickItem> _playerNameTmp;
    QPointer<QQuickItem> _playerScoreTmp;
    QPointer<QQuickItem> _playerPlaceTmp;
    QPointer<QQuickItem> _placeBackground;
    QPointer<QQuickItem> _outline;
};

} // namespace tamzo::UI

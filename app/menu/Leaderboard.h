#pragma once

#include "app/menu/PlayerScore.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/ObjectPool.h"
#include "framework/save/SaveManager.h"
#include "framework/services/IGameServices.h"
#include "framework/services/ServicesManager.h"
#include "game/model/config/ContentLibrary.h"
#include "game/ui/services/PanelAnimator.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <map>
#include <vector>

namespace tamzo::Gameplay {

/// The menu's leaderboard: it reports the player's score (the settings' achievements and every slot's
/// money and days), then shows the best ten and the ten around the player, once the account service has
/// answered both. Until then it says that no board is available.
class Leaderboard : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    /// Makes the rows.
    Q_PROPERTY(tamzo::Engine::ObjectPool* playerScorePrefab MEMBER _playerScorePrefab REQUIRED)
    Q_PROPERTY(QQuickItem* playerScoreZone MEMBER _playerScoreZone REQUIRED)
    Q_PROPERTY(QQuickItem* loading MEMBER _loading REQUIRED)
    Q_PROPERTY(QString characterPortraits MEMBER _characterPortraitsName REQUIRED)
    Q_PROPERTY(QString leaderboardYou MEMBER _leaderboardYou REQUIRED)
    Q_PROPERTY(int userScore READ UserScore NOTIFY userScoreChanged)
    Q_PROPERTY(bool initialized READ IsInitialized NOTIFY boardsChanged)

public:
    using LeaderboardType = GameServices::IGameServices::IGSLeaderboardStart;
    static constexpr int ROWS = 10;

    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<GameServices::ServicesManager> _servicesManager {this, "servicesManager"};
    Engine::Inject<const GameData::ContentLibrary> _content {this, "content"};

    void Initialize() override;
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Close();
    void SetLeaderboardType(LeaderboardType type);
    Q_INVOKABLE void SetLeaderboardType(int type) { SetLeaderboardType(static_cast<LeaderboardType>(type)); }

    [[nodiscard]] int UserScore() const { return _userScore; }
    [[nodiscard]] bool IsInitialized() const { return _leaderboards.size() == 2; }
    [[nodiscard]] LeaderboardType CurrentType() const { return _currentLeaderboardType; }
    [[nodiscard]] const std::vector<QPointer<UI::PlayerScore>>& Rows() const { return _playerScores; }

signals:
    void userScoreChanged();
    void boardsChanged();

protected:
    void Start() override;

private:
    /// A board as shown: the player's own row marked, and a portrait for everyone without a picture.
    struct Board
    {
        GameServices::IGameServices::Leaderboard leaderboard;
        std::vector<QUrl> portraits;
    };

    void OnBoard(LeaderboardType type, const std::optional<GameServices::IGameServices::Leaderboard>& board);
    [[nodiscard]] Board Prepare(GameServices::IGameServices::Leaderboard board) const;
    void MakeRows();

    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<Engine::ObjectPool> _playerScorePrefab;
    QPointer<QQuickItem> _playerScoreZone;
    QPointer<QQuickItem> _loading;
    QString _characterPortraitsName;
    QList<QUrl> _characterPortraits;
    QString _leaderboardYou;
    std::vector<QPointer<UI::PlayerScore>> _playerScores;
    std::map<LeaderboardType, Board> _leaderboards;
    int _userScore = 0;
    LeaderboardType _currentLeaderboardType = LeaderboardType::None;
};

} // namespace tamzo::Gameplay

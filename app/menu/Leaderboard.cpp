/*
 * Adds up the player's score, sends it to the game service, then fetches two boards and shows one
 * at a time in a fixed set of rows. The replies form a chain: the score's answer asks for the top
 * board, whose arrival asks for the player-centred one, whose arrival makes the rows. A board type
 * chosen before then is only remembered.
 */
#include "app/menu/Leaderboard.h"

#include "app/bootstrap/NamedAssets.h"
#include "engine/core/Random.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"
#include "game/ui/widgets/Labels.h"

namespace tamzo::Gameplay {

void Leaderboard::Start()
{
    _characterPortraits = App::NamedAssets::Pictures(*_content, _characterPortraitsName, this);
}

void Leaderboard::Initialize()
{
    // The sum builds on the field's initial 0, so this is meant to run once per object. Settings
    // worth 50 and slots worth 200 and 30 give 280.
    if (const auto settings = std::dynamic_pointer_cast<Save::UserData>(_saveManager->Settings()))
        _userScore += settings->GetScore();
    for (const auto& game : _saveManager->Games()) {
        if (const auto slot = std::dynamic_pointer_cast<Save::SlotSave>(game))
            _userScore += slot->GetScore();
    }
    emit userScoreChanged();

    auto& service = *_servicesManager->Service;
    const auto& lifetime = GetLifetime();
    const auto onTop
        = lifetime.Guard(std::function<void(std::optional<GameServices::IGameServices::Leaderboard>)>(
            [this](const std::optional<GameServices::IGameServices::Leaderboard>& board) {
                OnBoard(LeaderboardType::TopScores, board);
            }));
    // Whether the score got through or not, the boards are asked for.
    service.UpdateLeaderboard(_userScore, lifetime.Guard(std::function<void(bool)>([this, onTop](bool) {
        _servicesManager->Service->GetLeaderboard(LeaderboardType::TopScores, ROWS, this, onTop);
    })));
}

void Leaderboard::OnBoard(
    LeaderboardType type, const std::optional<GameServices::IGameServices::Leaderboard>& board)
{
    auto& service = *_servicesManager->Service;
    // A missing board ends the chain: without the top board the centred one is not requested,
    // IsInitialized stays false and no rows are made.
    if (!board || !service.CanLoadLeaderboard())
        return;
    _leaderboards[type] = Prepare(*board);
    emit boardsChanged();
    // The centred reply comes back through this same method but skips this branch, so it goes on
    // to the rows.
    if (type == LeaderboardType::TopScores) {
        service.GetLeaderboard(LeaderboardType::PlayerCentered, ROWS, this,
            GetLifetime().Guard(std::function<void(std::optional<GameServices::IGameServices::Leaderboard>)>(
                [this](const std::optional<GameServices::IGameServices::Leaderboard>& centered) {
                    OnBoard(LeaderboardType::PlayerCentered, centered);
                })));
        return;
    }
    if (IsInitialized())
        MakeRows();
}

Leaderboard::Board Leaderboard::Prepare(GameServices::IGameServices::Leaderboard board) const
{
    Board prepared;
    // Each user gets one portrait entry, even an empty URL, because SetLeaderboardType reads both
    // lists by the same index. The random choice is made here, once per board, so switching
    // between boards keeps the faces.
    for (auto& user : board.Users) {
        if (user.IsPlayer)
            user.Username += " " + UI::Localized(_leaderboardYou);
        QUrl portrait;
        if (user.UserImage.isNull() && !_characterPortraits.isEmpty())
            portrait = _characterPortraits[Engine::Random::Shared().Range(
                0, static_cast<int>(_characterPortraits.size()))];
        prepared.portraits.push_back(portrait);
    }
    prepared.leaderboard = std::move(board);
    return prepared;
}

void Leaderboard::MakeRows()
{
    for (int row = 0; row < ROWS && _playerScorePrefab != nullptr; ++row) {
        auto* item = _playerScorePrefab->Spawn(_playerScoreZone);
        auto* score = item != nullptr ? item->findChild<UI::PlayerScore*>() : nullptr;
        if (item != nullptr)
            item->setVisible(false);
        // A null score is stored too, so that an index in the list stays the row's number.
        _playerScores.emplace_back(score);
    }
    if (_loading)
        _loading->setVisible(false);
    // A board asked for while the rows were missing shows now.
    const auto wanted = _currentLeaderboardType;
    // Cleared first, because SetLeaderboardType returns early when asked for the type that is
    // already current.
    _currentLeaderboardType = LeaderboardType::None;
    if (wanted != LeaderboardType::None)
        SetLeaderboardType(wanted);
}

void Leaderboard::Show()
{
    if (_panelAnimator)
        _panelAnimator->Open();
    // Before the rows exist this only records the choice, and MakeRows applies it later.
    SetLeaderboardType(LeaderboardType::TopScores);
}

void Leaderboard::Close()
{
    if (_panelAnimator)
        _panelAnimator->Close();
}

void Leaderboard::SetLeaderboardType(LeaderboardType type)
{
    if (!IsInitialized() || _playerScores.empty()) {
        // Remembered, so that the board shows once it has arrived.
        _currentLeaderboardType = type;
        return;
    }
    if (type == _currentLeaderboardType)
        return;
    _currentLeaderboardType = type;
    const auto board = _leaderboards.find(type);
    for (int row = 0; row < static_cast<int>(_playerScores.size()); ++row) {
        auto* score = _playerScores[static_cast<std::size_t>(row)].data();
        if (score == nullptr)
            continue;
        const auto& users = board != _leaderboards.end() ? board->second.leaderboard.Users
                                                         : std::vector<GameServices::IGameServices::User> {};
        // With 7 users, rows 0 to 6 are filled and rows 7 to 9 hidden. FillData makes a hidden row
        // visible again when a longer board is chosen.
        if (row < static_cast<int>(users.size())) {
            score->FillData(
                users[static_cast<std::size_t>(row)], board->second.portraits[static_cast<std::size_t>(row)]);
        } else if (auto* item = qobject_cast<QQuickItem*>(score->parent())) {
            item->setVisible(false);
        }
    }
}

} // namespace tamzo::Gameplay

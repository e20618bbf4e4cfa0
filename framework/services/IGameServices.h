#pragma once

#include "framework/addons/ActionOnInitialized.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tamzo::GameServices {

/// The game's one door to an online account: sign-in, the player's name and picture, named text records
/// in the cloud, and hooks for leaderboards, achievements, gameplay state and reviews.
///
/// Answers arrive on the main thread. A caller whose callback may outlive it guards the callback with its
/// own lifetime (`Engine::Lifetime::Guard`).
class IGameServices
{
    Q_GADGET

public:
    enum class Service
    {
        Dummy = 0,
        Firebase = 1,
        GamePush = 2
    };
    Q_ENUM(Service)

    enum class IGSLeaderboardStart
    {
        None = -1,
        TopScores = 0,
        PlayerCentered = 1
    };
    Q_ENUM(IGSLeaderboardStart)

    struct User
    {
        QImage UserImage;
        std::string Username;
        std::string Score = "0";
        int Place = 0;
        bool IsPlayer = false;
    };
    struct Leaderboard
    {
        std::string Title;
        std::vector<User> Users;
    };

    virtual ~IGameServices() = default;

    /// The service's latch; `IsInitialized` means "signed in and usable".
    virtual Addons::ActionOnInitialized& Initialization() = 0;
    [[nodiscard]] virtual bool CanLoadLeaderboard() const = 0;
    virtual void SetCanLoadLeaderboard(bool value) = 0;
    [[nodiscard]] virtual Service Name() const = 0;
    [[nodiscard]] virtual std::string Username() const = 0;
    virtual void SetUsername(std::string value) = 0;
    [[nodiscard]] virtual QImage UserSprite() const = 0;
    virtual void SetUserSprite(QImage value) = 0;

    /// Starts the service; it sets its latch itself when done.
    virtual void Initialize() = 0;
    virtual void GameReady() = 0;
    virtual void SetGameplayState(bool state) = 0;
    virtual void UpdateLeaderboard(int score, std::function<void(bool)> onUpdate) = 0;
    virtual void ReportAchievement(const std::string& codeId, int progress) = 0;
    /// `mono` is a scene object on which the request's work may run.
    virtual void GetLeaderboard(IGSLeaderboardStart start, int rowCount, QObject* mono,
        std::function<void(std::optional<Leaderboard>)> callbackLoaded)
        = 0;
    virtual void Save(
        const std::string& saveName, const std::string& data, std::function<void(bool)> afterSave)
        = 0;
    /// Answers the stored text, or nothing when there is none.
    virtual void LoadData(
        const std::string& saveName, std::function<void(std::optional<std::string>)> onDataRead)
        = 0;
    virtual void DeleteData(const std::string& saveName) = 0;
    virtual void DeleteAccount() = 0;
    virtual void SignOut() = 0;
    virtual void ReviewRequest() = 0;
    virtual void DebugLog(const std::string& message) = 0;

    /// The text of a `Service` value ("Firebase").
    static std::string NameOf(Service service);
};

} // namespace tamzo::GameServices

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/platform/cloud/CloudAddresses.h"
#include "framework/services/IGameServices.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace tamzo::Engine {
class CloudAuth;
class CloudDatabase;
class GoogleSignIn;
class HttpClient;
} // namespace tamzo::Engine

namespace tamzo::GameServices {

/// The cloud account: a silent sign-in with the account provider, then the cloud's own sign-in, and the
/// player's records as text values under "Users" / user id / record name in the realtime database.
///
/// Off until the cloud addresses are configured: then it reports false at once, and the game starts
/// signed out without waiting. Every record operation answers on every path. Writes of one record go
/// out one at a time, in order, so an older copy can never land after a newer one.
class FirebaseServices : public IGameServices
{
public:
    static constexpr const char* USERS = "Users";
    static constexpr const char* LEADERBOARD = "Leaderboard";
    /// Seconds of scaled time that a record read may take.
    static constexpr double READ_TIMEOUT = 10.0;

    explicit FirebaseServices(Engine::CloudAddresses addresses);
    /// Over the cloud addresses of the application's settings.
    FirebaseServices();
    ~FirebaseServices() override;

    /// The OAuth web client id of the account sign-in; set before `Initialize`.
    std::string WebClientID;

    Addons::ActionOnInitialized& Initialization() override { return _initialization; }
    [[nodiscard]] bool CanLoadLeaderboard() const override { return _canLoadLeaderboard; }
    void SetCanLoadLeaderboard(bool value) override { _canLoadLeaderboard = value; }
    [[nodiscard]] bool IsDependencyResolved() const { return _isDependencyResolved; }
    [[nodiscard]] Service Name() const override { return Service::Firebase; }
    [[nodiscard]] std::string Username() const override { return _username; }
    void SetUsername(std::string value) override { _username = std::move(value); }
    [[nodiscard]] QImage UserSprite() const override { return _userSprite; }
    void SetUserSprite(QImage value) override { _userSprite = std::move(value); }

    void Initialize() override;
    /// Signs in silently; sets the latch, then answers `onAuth` when given.
    void AuthPlayer(std::function<void(bool)> onAuth);
    void LoadPhoto(const std::string& url);
    void GameReady() override;
    void SetGameplayState(bool state) override;
    void UpdateLeaderboard(int score, std::function<void(bool)> onUpdate) override;
    void ReportAchievement(const std::string& codeId, int progress) override;
    void GetLeaderboard(IGSLeaderboardStart start, int rowCount, QObject* mono,
        std::function<void(std::optional<Leaderboard>)> callbackLoaded) override;
    void Save(
        const std::string& saveName, const std::string& data, std::function<void(bool)> afterSave) override;
    void LoadData(
        const std::string& saveName, std::function<void(std::optional<std::string>)> onDataRead) override;
    void DeleteData(const std::string& saveName) override;
    void DeleteAccount() override;
    void SignOut() override;
    void ReviewRequest() override;
    void DebugLog(const std::string& message) override;

    /// Whether a cloud write or removal is still under way.
    [[nodiscard]] bool HasPendingWrites() const;
    /// Lets Qt's event loop run until no write is under way or `seconds` of real time have passed, as
    /// quitting does. Answers whether everything was written out.
    bool WaitForWrites(double seconds);

private:
    /// A write or removal of one record, with everyone waiting on its answer.
    struct Operation
    {
        bool remove = false;
        std::string data;
        std::vector<std::function<void(bool)>> callbacks;
    };

    void Enqueue(const std::string& saveName, Operation operation);
    void RunNext(const std::string& saveName);
    void Finish(const std::string& saveName, bool ok);
    /// Sends the account's removal once no record write is under way.
    void TryRemoveAccount();
    [[nodiscard]] std::vector<std::string> UserPath() const;

    Engine::CloudAddresses _addresses;
    std::unique_ptr<Engine::HttpClient> _http;
    std::unique_ptr<Engine::GoogleSignIn> _google;
    std::unique_ptr<Engine::CloudAuth> _auth;

    Addons::ActionOnInitialized _initialization;
    bool _canLoadLeaderboard = false;
    bool _isDependencyResolved = false;
    std::string _username;
    QImage _userSprite;
    std::string _userID;
    std::unique_ptr<Engine::CloudDatabase> _database;

    // Per record, the operations in order; the first is under way when its name is in `_sending`.
    std::map<std::string, std::deque<Operation>> _writes;
    std::set<std::string> _sending;
    // The account's removal waits for the writes already under way, so that none of them lands after it
    // and brings a record back; writes asked for meanwhile wait for the removal.
    enum class AccountRemoval
    {
        None,
        Waiting,
        Sending
    };
    AccountRemoval _accountRemoval = AccountRemoval::None;
    // Last, so that every request in flight is abandoned before what it refers to goes.
    Engine::Lifetime _requests;
};

} // namespace tamzo::GameServices

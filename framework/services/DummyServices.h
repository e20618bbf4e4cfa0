/*
 * Declares the account used when no cloud is wanted, holding in memory what callers set on it. The
 * latch starts unset and is settled by `Initialize`, so waiting code depends on that call. Player
 * name, picture and leaderboard flag are plain values that last as long as the object.
 */
#pragma once

#include "framework/services/IGameServices.h"

namespace tamzo::GameServices {

/// An offline account that only logs: it never signs in, stores nothing and answers every request at once.
class DummyServices : public IGameServices
{
public:
    Addons::ActionOnInitialized& Initialization() override { return _initialization; }
    [[nodiscard]] bool CanLoadLeaderboard() const override { return _canLoadLeaderboard; }
    // Only stored and handed back; `GetLeaderboard` answers nothing whatever this flag says.
    void SetCanLoadLeaderboard(bool value) override { _canLoadLeaderboard = value; }
    [[nodiscard]] Service Name() const override { return _name; }
    // Changes the log prefix and the name given to the latch, so set it before `Initialize`.
    void SetName(Service name) { _name = name; }
    [[nodiscard]] std::string Username() const override { return _username; }
    void SetUsername(std::string value) override { _username = std::move(value); }
    [[nodiscard]] QImage UserSprite() const override { return _userSprite; }
    void SetUserSprite(QImage value) override { _userSprite = std::move(value); }

    void Initialize() override;
    void GameReady() override;
    void SetGameplayState(bool state) override;
    void UpdateLeaderboard(int score, std::function<void(bool)> onUpdate) override;
    void ReportAchievement(const std::string& codeId, int progress) override;
    // Not part of `IGameServices`, so it can be called only through this class.
    void ReportAchievement(int id, int progress);
    void GetLeaderboard(IGSLeaderboardStart start, int rowCount, QObject* mono,
        std::function<void(std::optional<Leaderboard>)> callbackLoaded) override;
    void Save(
        const std::string& saveName, const std::string& data, std::function<void(bool)> afterSave) override;
    void LoadData(
        const std::string& saveName, std::function<void(std::optional<std::string>)> onDataRead) override;
    void DeleteData(const std::string& saveName) override;
    void DeleteSlotData(const std::string& saveName, int slot);
    void DeleteAccount() override;
    void SignOut() override;
    void ReviewRequest() override;
    void DebugLog(const std::string& message) override;

private:
    Addons::ActionOnInitialized _initialization;
    bool _canLoadLeaderboard = false;
    // With this default, a message "Initialize" is logged as "Dummy: Initialize".
    Service _name = Service::Dummy;
    std::string _username;
    QImage _userSprite;
};

} // namespace tamzo::GameServices

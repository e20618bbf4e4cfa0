/*
 * Stands in for an online account by writing a log line for each request and failing the ones that
 * expect an answer. Callbacks run inside the call that received them, so a caller must be ready
 * for its answer before the request returns. Saves answer false, loads and leaderboards answer
 * nothing, and no state changes apart from the latch set by `Initialize`.
 */
#include "framework/services/DummyServices.h"

#include "engine/core/Log.h"

namespace tamzo::GameServices {

void DummyServices::DebugLog(const std::string& message)
{
    Engine::Log::Info(NameOf(_name) + ": " + message);
}

void DummyServices::Initialize()
{
    DebugLog("Initialize");
    // False settles the latch at once, so code waiting on it goes on signed out.
    _initialization.SetResult(false, NameOf(_name));
}

void DummyServices::GameReady()
{
    DebugLog("Called Game Ready");
}

void DummyServices::SetGameplayState(bool state)
{
    DebugLog(std::string("Gameplay: ") + (state ? "True" : "False"));
}

void DummyServices::UpdateLeaderboard(int score, std::function<void(bool)> onUpdate)
{
    DebugLog("Update Leaderboard score: " + std::to_string(score));
    // Callbacks are optional; calling an empty `std::function` would throw
    // `std::bad_function_call`.
    if (onUpdate)
        onUpdate(false);
}

void DummyServices::ReportAchievement(const std::string& codeId, int progress)
{
    DebugLog("ReportAchievement codeId: " + codeId + " / progress: " + std::to_string(progress));
}

void DummyServices::ReportAchievement(int id, int progress)
{
    DebugLog("Report Achievement ID: " + std::to_string(id) + " / progress: " + std::to_string(progress));
}

void DummyServices::GetLeaderboard(IGSLeaderboardStart /*start*/, int /*rowCount*/, QObject* /*mono*/,
    std::function<void(std::optional<Leaderboard>)> callbackLoaded)
{
    DebugLog("Get Leaderboard");
    if (callbackLoaded)
        callbackLoaded(std::nullopt);
}

void DummyServices::Save(
    const std::string& saveName, const std::string& /*data*/, std::function<void(bool)> afterSave)
{
    DebugLog("SaveGame: " + saveName);
    if (afterSave)
        afterSave(false);
}

void DummyServices::LoadData(
    const std::string& saveName, std::function<void(std::optional<std::string>)> onDataRead)
{
    DebugLog("Load Data " + saveName);
    // `std::nullopt` tells the caller there is no stored record, which differs from a record
    // holding empty text.
    if (onDataRead)
        onDataRead(std::nullopt);
}

void DummyServices::DeleteData(const std::string& saveName)
{
    DebugLog("Delete Data " + saveName);
}

void DummyServices::DeleteSlotData(const std::string& saveName, int slot)
{
    DebugLog("Delete Slot Data " + saveName + ", Slot " + std::to_string(slot));
}

void DummyServices::DeleteAccount()
{
    DebugLog("DeleteAccount");
}

void DummyServices::SignOut()
{
    // Goes straight to the log, so this line lacks the service name that `DebugLog` puts in front.
    Engine::Log::Info("SignOut");
}

void DummyServices::ReviewRequest()
{
    Engine::Log::Info("ReviewRequest");
}

} // namespace tamzo::GameServices

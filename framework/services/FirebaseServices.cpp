/*
 * Signs the player in through two chained requests and then keeps named records in the cloud
 * database. `Initialize` checks the setup and hands over to `AuthPlayer`, which creates the
 * database just before reporting success. Saves and removals pass through `Enqueue`, `RunNext` and
 * `Finish`, which keep one queue per record and at most one request in flight for each. Removing
 * the account holds back all queues until its own request is answered. Answers come back through
 * callbacks that capture `this`, so the requests are held in `_requests` and dropped with the
 * object.
 */
#include "framework/services/FirebaseServices.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/cloud/CloudAuth.h"
#include "engine/platform/cloud/CloudDatabase.h"
#include "engine/platform/cloud/GoogleSignIn.h"
#include "engine/platform/cloud/HttpClient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace tamzo::GameServices {

namespace {
constexpr const char* NAME = "Firebase";
constexpr double PHOTO_TIMEOUT = 15.0;
} // namespace

// Members are built in the order the header declares them, and each one here refers to those
// before it. The later ones take the member `_addresses`, since the parameter has been moved from
// by then.
FirebaseServices::FirebaseServices(Engine::CloudAddresses addresses)
    : _addresses(std::move(addresses))
    , _http(std::make_unique<Engine::HttpClient>())
    , _google(std::make_unique<Engine::GoogleSignIn>(*_http, _addresses))
    , _auth(std::make_unique<Engine::CloudAuth>(*_http, _addresses, *_google))
{ }

FirebaseServices::FirebaseServices()
    : FirebaseServices(Engine::CloudAddresses::From(Engine::AppSettings::Current()))
{ }

FirebaseServices::~FirebaseServices()
{
    // The pending callbacks capture `this`, so they are dropped while every member still exists.
    _requests.Clear();
}

void FirebaseServices::DebugLog(const std::string& message)
{
    Engine::Log::Info(NameOf(Name()) + ": " + message);
}

void FirebaseServices::Initialize()
{
    // Addresses that are given but unusable are a fault of the installation; none at all is a game
    // without a cloud, which simply signs in to nothing.
    if (!_addresses.IsEmpty()) {
        if (const auto problem = _addresses.Problem(); !problem.empty()) {
            Engine::Log::Error("Could not resolve all Firebase dependencies: " + problem);
            _initialization.SetResult(false, NAME);
            return;
        }
    }
    // Set before any sign-in, so it tells only that the addresses are usable or absent, not that a
    // player is signed in.
    _isDependencyResolved = true;
    if (WebClientID.empty()) {
        _initialization.SetResult(false, NAME);
        return;
    }
    if (!_google->IsConfigured())
        _google->Configure(WebClientID);
    AuthPlayer(nullptr);
}

void FirebaseServices::AuthPlayer(std::function<void(bool)> onAuth)
{
    // Every outcome of the sign-in ends here. The latch is set first, so `onAuth` already sees the
    // new state.
    auto finish = [this, onAuth](bool result) {
        _initialization.SetResult(result, NAME);
        if (onAuth)
            onAuth(result);
    };
    // `AuthPlayer` is public and may be called without `Initialize`, so it configures the sign-in
    // itself when needed.
    if (!_google->IsConfigured() && !WebClientID.empty())
        _google->Configure(WebClientID);
    _requests.Add(_google->SignInSilently([this, finish](std::optional<std::string> idToken) {
        if (!idToken) {
            finish(false);
            return;
        }
        _requests.Add(
            _auth->SignInWithGoogle(*idToken, [this, finish](std::optional<Engine::CloudUser> user) {
                if (!user) {
                    finish(false);
                    return;
                }
                // The photo is not waited for: sign-in can succeed first, and the picture then
                // appears later or not at all.
                if (!user->PhotoUrl.empty())
                    LoadPhoto(user->PhotoUrl);
                _username = user->DisplayName;
                _userID = user->UserId;
                // Must exist before `finish(true)`, because a callback may save or load at once
                // and those calls need a database.
                _database = std::make_unique<Engine::CloudDatabase>(*_http, _addresses.Database, *_auth);
                finish(true);
            }));
    }));
}

void FirebaseServices::LoadPhoto(const std::string& url)
{
    Engine::HttpRequest request;
    request.Url = QUrl(QString::fromStdString(url));
    request.Timeout = PHOTO_TIMEOUT;
    _requests.Add(_http->Send(request, [this](const Engine::HttpResponse& response) {
        if (!response.Succeeded())
            return;
        // Decoded into a local image, so bytes that are no picture leave the current one in place.
        QImage image;
        if (image.loadFromData(QByteArray::fromStdString(response.Body)))
            _userSprite = std::move(image);
    }));
}

void FirebaseServices::GameReady()
{
    DebugLog("GameReady");
}

void FirebaseServices::SetGameplayState(bool /*state*/)
{
    DebugLog("SetGameplayState NotImplemented");
}

void FirebaseServices::UpdateLeaderboard(int /*score*/, std::function<void(bool)> onUpdate)
{
    DebugLog("UpdateLeaderboard NotImplemented");
    if (onUpdate)
        onUpdate(false);
}

void FirebaseServices::ReportAchievement(const std::string& /*codeId*/, int /*progress*/)
{
    DebugLog("ReportAchievement NotImplemented");
}

void FirebaseServices::GetLeaderboard(IGSLeaderboardStart /*start*/, int /*rowCount*/, QObject* /*mono*/,
    std::function<void(std::optional<Leaderboard>)> /*callbackLoaded*/)
{
    DebugLog("GetLeaderboard NotImplemented");
}

void FirebaseServices::ReviewRequest()
{
    DebugLog("ReviewRequest NotImplemented");
}

void FirebaseServices::SignOut()
{
    _google->SignOut();
}

std::vector<std::string> FirebaseServices::UserPath() const
{
    // For user "u1" this gives "Users" / "u1". Reads and writes append the record name, while the
    // account's removal uses the path as it is and so covers all the records.
    return {USERS, _userID};
}

void FirebaseServices::Save(
    const std::string& saveName, const std::string& data, std::function<void(bool)> afterSave)
{
    // Both tests matter: a read that timed out sets the latch to false while `_database` still
    // exists.
    if (!_initialization.IsInitialized() || !_database) {
        if (afterSave)
            afterSave(false);
        DebugLog("SaveGame called but service not initialized");
        return;
    }
    Operation write;
    write.data = data;
    // An empty callback is left out because `Finish` calls each entry without testing it.
    if (afterSave)
        write.callbacks.push_back(std::move(afterSave));
    Enqueue(saveName, std::move(write));
}

void FirebaseServices::DeleteData(const std::string& saveName)
{
    if (!_initialization.IsInitialized() || !_database) {
        DebugLog("DeleteData called but service not initialized");
        return;
    }
    Operation removal;
    removal.remove = true;
    removal.callbacks.push_back([this, saveName](bool ok) {
        if (ok)
            DebugLog(saveName + " removed");
    });
    Enqueue(saveName, std::move(removal));
}

void FirebaseServices::Enqueue(const std::string& saveName, Operation operation)
{
    // Creates the queue if the record has none. Each path below leaves at least one operation in
    // it, so no empty queue stays behind.
    auto& queue = _writes[saveName];
    // A write that has not gone out yet is replaced by a newer one of the same record: the record is
    // stored whole, so the newer copy carries everything, and its answer goes to both callers.
    if (!operation.remove && !queue.empty() && !queue.back().remove
        && (queue.size() > 1 || !_sending.contains(saveName))) {
        auto& waiting = queue.back();
        waiting.data = std::move(operation.data);
        for (auto& callback : operation.callbacks)
            waiting.callbacks.push_back(std::move(callback));
        return;
    }
    queue.push_back(std::move(operation));
    // A longer queue has an operation ahead whose `Finish` will start the next one. During an
    // account removal nothing starts here; the removal's answer does it.
    if (queue.size() == 1 && _accountRemoval == AccountRemoval::None)
        RunNext(saveName);
}

void FirebaseServices::RunNext(const std::string& saveName)
{
    // The queue must not be empty. The operation stays at the front until `Finish` takes it, so it
    // counts as pending while in flight.
    auto& operation = _writes[saveName].front();
    auto path = UserPath();
    path.push_back(saveName);
    auto done = [this, saveName](bool ok, const std::string& error) {
        if (!ok)
            Engine::Log::Warning("Firebase: writing " + saveName + " failed: " + error);
        Finish(saveName, ok);
    };
    // Marked before the request goes out, so that `Enqueue` no longer overwrites this operation
    // and an account removal waits for it.
    _sending.insert(saveName);
    if (!_database) {
        Finish(saveName, false);
        return;
    }
    _requests.Add(operation.remove ? _database->Remove(path, std::move(done))
                                   : _database->Set(path, operation.data, std::move(done)));
}

void FirebaseServices::Finish(const std::string& saveName, bool ok)
{
    // Cleared before the callbacks run, so that a callback saving the same record can start that
    // write at once if nothing else is queued.
    _sending.erase(saveName);
    auto found = _writes.find(saveName);
    if (found == _writes.end() || found->second.empty())
        return;
    // Moved out of the queue first, because a callback may add to or change that same queue.
    auto operation = std::move(found->second.front());
    found->second.pop_front();
    if (ok && !operation.remove)
        DebugLog("Game saved to cloud!");
    for (auto& callback : operation.callbacks)
        callback(ok);
    // A callback may have queued more; look the queue up again.
    found = _writes.find(saveName);
    if (found != _writes.end()) {
        // `HasPendingWrites` looks only at whether the map is empty, so a drained queue has to
        // leave it.
        if (found->second.empty())
            _writes.erase(found);
        else if (_accountRemoval == AccountRemoval::None && !_sending.contains(saveName))
            RunNext(saveName);
    }
    // This may have been the last write that a waiting account removal was held up by.
    TryRemoveAccount();
}

void FirebaseServices::LoadData(
    const std::string& saveName, std::function<void(std::optional<std::string>)> onDataRead)
{
    if (!_initialization.IsInitialized() || !_database) {
        if (onDataRead)
            onDataRead(std::nullopt);
        DebugLog("LoadData called but service not initialized");
        return;
    }
    auto path = UserPath();
    path.push_back(saveName);
    // Reads do not pass through the write queues, so a read does not wait for a save that is still
    // queued.
    _requests.Add(_database->Get(path, READ_TIMEOUT, Engine::Clock::Scaled,
        [this, saveName, onDataRead = std::move(onDataRead)](const Engine::CloudDatabase::Value& value) {
            if (value.TimedOut) {
                // The cloud counts as down from now on, until the next sign-in.
                Engine::Log::Warning("Firebase: reading " + saveName + " took too long");
                _initialization.SetResult(false, NAME);
            } else if (!value.Error.empty()) {
                Engine::Log::Warning("Firebase: reading " + saveName + " failed: " + value.Error);
            }
            if (onDataRead)
                onDataRead(value.Text);
        }));
}

void FirebaseServices::DeleteAccount()
{
    if (!_initialization.IsInitialized() || !_database) {
        DebugLog("DeleteAccount called but service not initialized");
        return;
    }
    // A second request joins the one under way instead of removing twice.
    if (_accountRemoval != AccountRemoval::None)
        return; // already on its way
    _accountRemoval = AccountRemoval::Waiting;
    // What has not gone out yet never will: it would bring back a record of the account being removed.
    std::vector<std::function<void(bool)>> dropped;
    for (auto it = _writes.begin(); it != _writes.end();) {
        auto& queue = it->second;
        // A write in flight cannot be taken back and its answer still needs its entry. With A in
        // flight and B and C waiting, C and B are dropped and A stays.
        const std::size_t keep = _sending.contains(it->first) ? 1 : 0;
        while (queue.size() > keep) {
            for (auto& callback : queue.back().callbacks)
                dropped.push_back(std::move(callback));
            queue.pop_back();
        }
        it = queue.empty() ? _writes.erase(it) : std::next(it);
    }
    TryRemoveAccount();
    // Called only after the loop, since a callback may queue a new save and change `_writes`. Such
    // a save waits while the removal is under way.
    for (auto& callback : dropped)
        callback(false);
}

void FirebaseServices::TryRemoveAccount()
{
    if (_accountRemoval != AccountRemoval::Waiting || !_sending.empty())
        return;
    // Set before sending, so that later calls from `Finish` return at the test above.
    _accountRemoval = AccountRemoval::Sending;
    auto removed = [this](bool ok, const std::string& error) {
        // Back to `None` after failure as well, otherwise the held writes would never go out.
        _accountRemoval = AccountRemoval::None;
        if (!ok)
            Engine::Log::Warning("Firebase: deleting the account's records failed: " + error);
        // Writes asked for while the removal was on its way go out now, after it.
        std::vector<std::string> waiting;
        // Names are collected first because `RunNext` can change `_writes`: without a database it
        // fails the operation at once and may erase its queue. For the same reason each name is
        // looked up again below.
        for (const auto& [name, queue] : _writes) {
            if (!queue.empty() && !_sending.contains(name))
                waiting.push_back(name);
        }
        for (const auto& name : waiting) {
            const auto found = _writes.find(name);
            if (found != _writes.end() && !found->second.empty() && !_sending.contains(name))
                RunNext(name);
        }
    };
    if (!_database) {
        removed(false, "no database");
        return;
    }
    _requests.Add(_database->Remove(UserPath(), std::move(removed)));
}

bool FirebaseServices::HasPendingWrites() const
{
    return !_writes.empty() || _accountRemoval != AccountRemoval::None;
}

bool FirebaseServices::WaitForWrites(double seconds)
{
    if (!HasPendingWrites())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    // Checked on each tick, so the loop ends shortly after the last answer or the deadline; 2.0
    // seconds means 2000 ms on the clock. Even with zero seconds, events run until the first tick.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (!HasPendingWrites() || static_cast<double>(clock.elapsed()) >= seconds * 1000.0)
            loop.quit();
    });
    tick.start(5);
    loop.exec();
    if (HasPendingWrites())
        Engine::Log::Warning("Firebase: quitting before every cloud write was answered");
    // Asked again after the loop, so a timeout gives false only if something is still pending.
    return !HasPendingWrites();
}

} // namespace tamzo::GameServices

#pragma once

#include "engine/core/Json.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tamzo::Tests {

/// A small HTTP server on 127.0.0.1 that plays the cloud for tests: the account provider's token grant,
/// the identity service's sign-in, the realtime database and a picture.
///
/// It checks every token (a record belongs to the user whose token asks for it) and can be told to
/// misbehave, per route: refuse, answer 500 or garbage, drop the connection, hold answers back until the
/// test releases them (late or in any order), or hang for ever. It runs on the test's own event loop.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    enum class Route
    {
        GoogleToken,
        SignIn,
        Read,
        Write,
        Delete,
        Photo
    };
    enum class Fault
    {
        None,
        Refuse, // 401 with an error object
        ServerError, // 500
        Garbage, // 200 with bytes that are not JSON
        WrongShape, // 200 with JSON that lacks what the route must answer
        Drop, // closes the connection without an answer
        Hold, // answers only when released
        Hang // never answers
    };
    struct Request
    {
        std::string Method;
        std::string Path; // decoded, without the query
        std::map<std::string, std::string> Query;
        std::string Body;
        Route Kind = Route::Read;
    };
    struct Account
    {
        std::string RefreshToken; // what DOORSTEP_REFRESH_TOKEN holds
        std::string UserId;
        std::string DisplayName;
        bool WithPhoto = false;
    };

    LoopbackServer();
    ~LoopbackServer() override;

    [[nodiscard]] QUrl Url(const std::string& path) const;
    /// The three cloud addresses of this server.
    [[nodiscard]] std::string GoogleTokenAddress() const;
    [[nodiscard]] std::string SignInAddress() const;
    [[nodiscard]] std::string DatabaseAddress() const;

    void AddAccount(Account account) { _accounts.push_back(std::move(account)); }
    /// Lifetime, in seconds, of the cloud tokens handed out from now on.
    void SetTokenLifetime(int seconds) { _tokenLifetime = seconds; }
    /// Makes every cloud token handed out so far invalid.
    void RevokeTokens() { _liveTokens.clear(); }

    /// The next `times` requests of `route` (every one when negative) meet `fault`. With a record name,
    /// only requests for that record do.
    void SetFault(Route route, Fault fault, int times = -1, const std::string& record = {});
    void ClearFaults() { _faults.clear(); }

    /// Answers held back, oldest first.
    [[nodiscard]] std::size_t HeldCount() const { return _held.size(); }
    [[nodiscard]] const Request& Held(std::size_t index) const { return _held.at(index).request; }
    void Release(std::size_t index);
    void ReleaseAll();

    /// The database: user id → record name → stored value.
    [[nodiscard]] const Engine::Json* Record(const std::string& userId, const std::string& name) const;
    void SetRecord(const std::string& userId, const std::string& name, Engine::Json value);
    [[nodiscard]] std::size_t RecordCount(const std::string& userId) const;

    [[nodiscard]] const std::vector<Request>& Requests() const { return _requests; }
    [[nodiscard]] std::size_t CountOf(Route route) const;
    /// Every token handed out so far, to check that none leaks.
    [[nodiscard]] const std::vector<std::string>& IssuedTokens() const { return _issued; }

private:
    struct Answer
    {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
    };
    struct HeldAnswer
    {
        QPointer<QTcpSocket> socket;
        Request request;
        Answer answer;
    };
    struct FaultRule
    {
        Route route;
        Fault fault;
        int times;
        std::string record;
    };

    void OnConnection();
    void OnData(QTcpSocket* socket);
    void Handle(QTcpSocket* socket, Request request);
    Answer Serve(const Request& request);
    Answer ServeDatabase(const Request& request);
    std::string Issue(const std::string& prefix);
    std::string UserOfToken(const std::string& token) const;
    Fault TakeFault(const Request& request);
    static void Send(QTcpSocket* socket, const Answer& answer);

    QTcpServer _server;
    std::vector<Connection> _connections;
    std::vector<Account> _accounts;
    std::map<std::string, std::string> _googleTokens; // Google id token → user id
    std::map<std::string, std::string> _liveTokens; // cloud id token → user id
    std::map<std::string, std::map<std::string, Engine::Json>> _database;
    std::vector<FaultRule> _faults;
    std::deque<HeldAnswer> _held;
    std::vector<QPointer<QTcpSocket>> _hung;
    std::vector<Request> _requests;
    std::vector<std::string> _issued;
    int _tokenLifetime = 3600;
    int _counter = 0;
};

} // namespace tamzo::Tests

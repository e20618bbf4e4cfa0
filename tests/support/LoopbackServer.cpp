/*
 * Answers HTTP on a local port as a token endpoint, a sign-in endpoint, a photo source and a JSON
 * record database. OnData gathers bytes until a request is whole, Handle classifies and logs it,
 * and then either a fault rule decides the outcome or Serve makes the answer that Send writes.
 * Tokens link the routes: the token route issues an id token, sign-in trades it for a live one,
 * and the database asks for a live token of the user in the path. The work runs on Qt's event
 * loop, so a test must let that loop run.
 */
#include "tests/support/LoopbackServer.h"

#include <QBuffer>
#include <QImage>

#include <stdexcept>

namespace tamzo::Tests {

using Engine::Json;

namespace {

// Undoes percent escapes only; a '+' stays a plus.
std::string Decode(const QByteArray& text)
{
    return QUrl::fromPercentEncoding(text).toStdString();
}

// Splits before decoding, so an escaped separator stays in its value: "a=1%262&b" gives a = "1&2"
// and b = "". A repeated key keeps its last value.
std::map<std::string, std::string> ParseForm(const QByteArray& text)
{
    std::map<std::string, std::string> values;
    for (const auto& pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const auto equals = pair.indexOf('=');
        if (equals < 0)
            values[Decode(pair)] = "";
        else
            values[Decode(pair.left(equals))] = Decode(pair.mid(equals + 1));
    }
    return values;
}

const char* Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Takes the last path segment without ".json", still escaped: "/db/Users/ann/save0.json" gives
// "save0", and "/db/Users/ann.json" gives "ann". Without a slash, npos + 1 wraps to 0 and the
// whole path is used.
std::string RecordOf(const LoopbackServer::Request& request)
{
    auto name = request.Path.substr(request.Path.rfind('/') + 1);
    if (name.ends_with(".json"))
        name.resize(name.size() - 5);
    return name;
}

} // namespace

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    if (!_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the loopback server cannot listen");
    connect(&_server, &QTcpServer::newConnection, this, &LoopbackServer::OnConnection);
}

LoopbackServer::~LoopbackServer()
{
    _server.close();
}

QUrl LoopbackServer::Url(const std::string& path) const
{
    return QUrl(QString("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(QString::fromStdString(path)));
}

std::string LoopbackServer::GoogleTokenAddress() const
{
    return Url("/google/token").toString().toStdString();
}
std::string LoopbackServer::SignInAddress() const
{
    // Routing compares the path alone; the key is logged with the query but not checked.
    return Url("/identity/v1/accounts:signInWithIdp?key=test-key").toString().toStdString();
}
std::string LoopbackServer::DatabaseAddress() const
{
    return Url("/db").toString().toStdString();
}

// Rules are tried in the order they were added. A positive count is used up, a negative one never
// runs out, and an empty record name matches any request on the route.
void LoopbackServer::SetFault(Route route, Fault fault, int times, const std::string& record)
{
    _faults.push_back(FaultRule {route, fault, times, record});
}

void LoopbackServer::Release(std::size_t index)
{
    // An index past the end throws here. The entry leaves the list before its answer goes out, so
    // later ones move down by one.
    auto held = _held.at(index);
    _held.erase(_held.begin() + static_cast<std::ptrdiff_t>(index));
    if (held.socket)
        Send(held.socket, held.answer);
}

void LoopbackServer::ReleaseAll()
{
    while (!_held.empty())
        Release(0);
}

// Null means that either the user or the record is absent. The pointer leads into the database, so
// don't keep it past a delete.
const Json* LoopbackServer::Record(const std::string& userId, const std::string& name) const
{
    const auto user = _database.find(userId);
    if (user == _database.end())
        return nullptr;
    const auto record = user->second.find(name);
    return record == user->second.end() ? nullptr : &record->second;
}

void LoopbackServer::SetRecord(const std::string& userId, const std::string& name, Json value)
{
    _database[userId][name] = std::move(value);
}

std::size_t LoopbackServer::RecordCount(const std::string& userId) const
{
    const auto user = _database.find(userId);
    return user == _database.end() ? 0 : user->second.size();
}

// Includes requests that met a fault, since Handle logs them first.
std::size_t LoopbackServer::CountOf(Route route) const
{
    std::size_t count = 0;
    for (const auto& request : _requests)
        count += request.Kind == route ? 1 : 0;
    return count;
}

void LoopbackServer::OnConnection()
{
    // One signal may stand for several waiting connections, hence the loop.
    while (auto* socket = _server.nextPendingConnection()) {
        _connections.push_back(Connection {socket, {}});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackServer::OnData(QTcpSocket* socket)
{
    auto it = std::find_if(_connections.begin(), _connections.end(),
        [socket](const Connection& c) { return c.socket == socket; });
    // The entry goes once its request is taken, so a connection serves one request and later bytes
    // are ignored.
    if (it == _connections.end())
        return;
    it->buffer += socket->readAll();
    const auto headerEnd = it->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes.
    const auto lines = it->buffer.left(headerEnd).split('\n');
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto line = lines[i].trimmed();
        // 15 is the length of "content-length:". Without this header the length stays 0 and the
        // body is empty.
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // The 4 is the "\r\n\r\n" itself: with the header ending at 100 and a length of 20, the
    // request is whole at 124 bytes. Until then the buffer waits for the next readyRead.
    if (it->buffer.size() < headerEnd + 4 + length)
        return;

    const auto requestLine = lines[0].trimmed().split(' ');
    Request request;
    // value() yields an empty array for a missing part, so a malformed request line still gets an
    // answer.
    request.Method = requestLine.value(0).toStdString();
    const QByteArray target = requestLine.value(1);
    const auto question = target.indexOf('?');
    request.Path = (question < 0 ? target : target.left(question)).toStdString();
    if (question >= 0)
        request.Query = ParseForm(target.mid(question + 1));
    request.Body = it->buffer.mid(headerEnd + 4, length).toStdString();
    // Must follow the last use of the buffer, as this ends the iterator.
    _connections.erase(it);
    Handle(socket, std::move(request));
}

LoopbackServer::Fault LoopbackServer::TakeFault(const Request& request)
{
    for (auto& rule : _faults) {
        // A used-up rule stays in the list at 0 and is skipped, which lets a later rule for the
        // same route take over.
        if (rule.route != request.Kind || rule.times == 0)
            continue;
        if (!rule.record.empty() && rule.record != RecordOf(request))
            continue;
        if (rule.times > 0)
            --rule.times;
        return rule.fault;
    }
    return Fault::None;
}

void LoopbackServer::Handle(QTcpSocket* socket, Request request)
{
    // Fixed paths are matched before the method, so a PUT to a photo path is still a Photo.
    // Anything unmatched counts as a Read, which ServeDatabase refuses unless the path fits.
    const auto& path = request.Path;
    if (path == "/google/token")
        request.Kind = Route::GoogleToken;
    else if (path == "/identity/v1/accounts:signInWithIdp")
        request.Kind = Route::SignIn;
    else if (path.starts_with("/photo/"))
        request.Kind = Route::Photo;
    else if (request.Method == "PUT")
        request.Kind = Route::Write;
    else if (request.Method == "DELETE")
        request.Kind = Route::Delete;
    else
        request.Kind = Route::Read;
    _requests.push_back(request);

    const Fault fault = TakeFault(request);
    switch (fault) {
    case Fault::Refuse:
        Send(socket, Answer {401, R"({"error":"Permission denied"})"});
        return;
    case Fault::ServerError:
        Send(socket, Answer {500, R"({"error":"internal"})"});
        return;
    case Fault::Garbage:
        // The status is 200, so a client gets past its status check and meets a body that isn't
        // JSON.
        Send(socket, Answer {200, std::string("\x01<html>not json", 15), "text/html"});
        return;
    case Fault::WrongShape:
        Send(socket, Answer {200, R"({"unexpected":[1,2,3]})"});
        return;
    case Fault::Drop:
        socket->abort();
        return;
    case Fault::Hang:
        // Kept open without an answer; Release and ReleaseAll don't touch these, so the client has
        // to give up by itself.
        _hung.emplace_back(socket);
        return;
    case Fault::Hold:
    case Fault::None:
        break;
    }
    // A held request takes effect on arrival; only its answer waits.
    auto answer = Serve(request);
    if (fault == Fault::Hold)
        _held.push_back(HeldAnswer {socket, std::move(request), std::move(answer)});
    else
        Send(socket, answer);
}

std::string LoopbackServer::Issue(const std::string& prefix)
{
    // The counter keeps tokens apart within one server, and the port between servers running
    // together.
    auto token = prefix + "-token-" + std::to_string(++_counter) + "-" + std::to_string(_server.serverPort());
    _issued.push_back(token);
    return token;
}

std::string LoopbackServer::UserOfToken(const std::string& token) const
{
    const auto it = _liveTokens.find(token);
    return it == _liveTokens.end() ? std::string() : it->second;
}

LoopbackServer::Answer LoopbackServer::Serve(const Request& request)
{
    Answer badRequest {400, R"({"error":"invalid_grant"})"};
    switch (request.Kind) {
    case Route::GoogleToken: {
        auto form = ParseForm(QByteArray::fromStdString(request.Body));
        // operator[] adds an empty string for a missing field, so missing and empty are refused
        // alike.
        if (form["grant_type"] != "refresh_token" || form["client_id"].empty())
            return badRequest;
        for (const auto& account : _accounts) {
            if (account.RefreshToken != form["refresh_token"])
                continue;
            const auto idToken = Issue("google");
            // Remembered for the sign-in route, which looks up the user by this id token; the
            // access token is not entered here.
            _googleTokens[idToken] = account.UserId;
            return Answer {200,
                Json {{"access_token", Issue("access")}, {"expires_in", 3599}, {"id_token", idToken}}.dump()};
        }
        return badRequest;
    }
    case Route::SignIn: {
        // With exceptions off, bad JSON gives a discarded value, which is_object() then rejects.
        const Json body = Json::parse(request.Body, nullptr, false);
        if (!body.is_object() || !body.value("returnSecureToken", false) || !body.contains("postBody")
            || !body["postBody"].is_string() || !body.contains("requestUri"))
            return badRequest;
        auto form = ParseForm(QByteArray::fromStdString(body["postBody"].get<std::string>()));
        const auto google = _googleTokens.find(form["id_token"]);
        if (form["providerId"] != "google.com" || google == _googleTokens.end())
            return Answer {400, R"({"error":{"message":"INVALID_IDP_RESPONSE"}})"};
        // Used without an end check: the user id was copied from an entry of _accounts when the
        // token was issued, so that entry must stay in the list.
        const auto& account = *std::find_if(
            _accounts.begin(), _accounts.end(), [&](const Account& a) { return a.UserId == google->second; });
        const auto idToken = Issue("cloud");
        const auto refreshToken = Issue("refresh");
        _liveTokens[idToken] = account.UserId;
        // This route gives the lifetime as a string, while the token route sends a number.
        Json answer {{"localId", account.UserId}, {"idToken", idToken}, {"refreshToken", refreshToken},
            {"expiresIn", std::to_string(_tokenLifetime)}};
        if (!account.DisplayName.empty())
            answer["displayName"] = account.DisplayName;
        if (account.WithPhoto)
            answer["photoUrl"] = Url("/photo/" + account.UserId + ".png").toString().toStdString();
        return Answer {200, answer.dump()};
    }
    case Route::Photo: {
        // Drawn in memory, so no picture file is needed; each photo path gets the same image.
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return Answer {200, png.toStdString(), "image/png"};
    }
    case Route::Read:
    case Route::Write:
    case Route::Delete:
        return ServeDatabase(request);
    }
    return badRequest;
}

LoopbackServer::Answer LoopbackServer::ServeDatabase(const Request& request)
{
    // "/db/Users/<user>/<record>.json" or "/db/Users/<user>.json", each segment escaped.
    std::vector<std::string> segments;
    // Split before decoding, so an escaped slash stays inside its segment: "a%2Fb.json" names the
    // record "a/b".
    for (const auto& part : QByteArray::fromStdString(request.Path).split('/'))
        if (!part.isEmpty())
            segments.push_back(Decode(part));
    if (segments.empty() || !segments.back().ends_with(".json"))
        return Answer {400, R"({"error":"no .json"})"};
    segments.back().resize(segments.back().size() - 5);
    // Three segments mean a whole user and four a single record: "/db/Users/ann/save0.json"
    // becomes db, Users, ann, save0.
    if (segments.size() < 3 || segments.size() > 4 || segments[0] != "db" || segments[1] != "Users")
        return Answer {401, R"({"error":"Permission denied"})"};
    const auto& user = segments[2];
    const auto auth = request.Query.find("auth");
    // An unknown token gives an empty user, and so does the path "/db/Users/.json"; the separate
    // test for empty keeps the two from matching.
    if (auth == request.Query.end() || UserOfToken(auth->second).empty() || UserOfToken(auth->second) != user)
        return Answer {401, R"({"error":"Permission denied"})"};

    const bool whole = segments.size() == 3;
    if (request.Kind == Route::Read) {
        if (whole) {
            const auto found = _database.find(user);
            // Absent data is answered with 200 and "null", not with 404.
            if (found == _database.end())
                return Answer {200, "null"};
            // A user whose records were all deleted one by one is still found and gives "{}".
            Json node = Json::object();
            for (const auto& [name, value] : found->second)
                node[name] = value;
            return Answer {200, node.dump()};
        }
        const auto* record = Record(user, segments[3]);
        return Answer {200, record ? record->dump() : "null"};
    }
    // Deleting something that isn't there succeeds too.
    if (request.Kind == Route::Delete) {
        if (whole)
            _database.erase(user);
        else if (const auto found = _database.find(user); found != _database.end())
            found->second.erase(segments[3]);
        return Answer {200, "null"};
    }
    const Json value = Json::parse(request.Body, nullptr, false);
    if (value.is_discarded() || whole)
        return Answer {400, R"({"error":"Invalid data; couldn't parse JSON object."})"};
    // Writing null removes the record, as a DELETE would.
    if (value.is_null())
        _database[user].erase(segments[3]);
    else
        _database[user][segments[3]] = value;
    return Answer {200, request.Body};
}

void LoopbackServer::Send(QTcpSocket* socket, const Answer& answer)
{
    // The client may have left while its answer was held; the answer is then dropped.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = QByteArray("HTTP/1.1 ") + QByteArray::number(answer.status) + ' '
        + Reason(answer.status) + "\r\nContent-Type: " + QByteArray::fromStdString(answer.contentType)
        + "\r\nContent-Length: " + QByteArray::number(static_cast<qsizetype>(answer.body.size()))
        + "\r\nConnection: close\r\n\r\n";
    socket->write(head + QByteArray::fromStdString(answer.body));
    // Closes only after the pending bytes are written, where abort() would discard them.
    socket->disconnectFromHost();
}

} // namespace tamzo::Tests

/*
 * Runs the HTTP client, the two-step sign-in and the cloud database against a small server on this
 * machine that can be told to fail in chosen ways. Requests answer through callbacks, so the tests
 * pump Qt events until an answer has come, while timeouts and token renewals follow the frame loop
 * and are moved by advancing it. Signing in trades a refresh token from the environment for a
 * Google id token, and that one for a cloud user whose token the database then uses. After each
 * test of the fixture the collected log is searched for tokens the server has issued.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/cloud/CloudAuth.h"
#include "engine/platform/cloud/CloudDatabase.h"
#include "engine/platform/cloud/GoogleSignIn.h"
#include "engine/platform/cloud/HttpClient.h"
#include "tests/support/EventPump.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace tamzo::Engine;
using tamzo::Tests::LoopbackServer;
using tamzo::Tests::PumpUntil;
using Route = LoopbackServer::Route;
using Fault = LoopbackServer::Fault;

namespace {

class CloudClientTest : public ::testing::Test
{
protected:
    // Declared first so that the Qt application exists before the server and the HTTP client, and
    // outlives them.
    tamzo::Tests::QtApplication application;
    void SetUp() override
    {
        server.AddAccount({"refresh-of-ann", "ann-id", "Ann", true});
        // The silent sign-in takes its refresh token from this variable, and it matches the
        // account just added. Tests that change it rely on TearDown to clear it.
        setenv(GoogleSignIn::REFRESH_TOKEN_VARIABLE, "refresh-of-ann", 1);
        addresses = {server.GoogleTokenAddress(), server.SignInAddress(), server.DatabaseAddress()};
        logSink
            = Log::AddSink([this](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        Log::SetQuiet(true);
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        unsetenv(GoogleSignIn::REFRESH_TOKEN_VARIABLE);
        // Runs after each test of this fixture, so a token logged on a failure path is caught as
        // well.
        for (const auto& token : server.IssuedTokens())
            EXPECT_EQ(logged.find(token), std::string::npos) << "a token reached the log";
    }

    /// Signs in through both steps; answers the cloud user.
    std::optional<CloudUser> SignIn(GoogleSignIn& google, CloudAuth& auth)
    {
        std::optional<CloudUser> user;
        bool done = false;
        // Holds both requests while events are pumped. The second one is added from inside the
        // first one's callback, so this must be declared outside it.
        Lifetime requests;
        requests.Add(google.SignInSilently([&](std::optional<std::string> idToken) {
            // No id token means there is no second step, so the wait has to be ended here or it
            // would run until the pump gives up.
            if (!idToken) {
                done = true;
                return;
            }
            requests.Add(auth.SignInWithGoogle(*idToken, [&](std::optional<CloudUser> u) {
                user = std::move(u);
                done = true;
            }));
        }));
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return user;
    }

    FrameLoop loop;
    FrameLoop::Scope scope {loop};
    LoopbackServer server;
    CloudAddresses addresses;
    HttpClient http;
    std::string logged;
    // Declared after the text it appends to, so it is destroyed first and the sink cannot write to
    // a string that is gone.
    Subscription logSink;
};

// Sends one request and pumps events until it is answered. If no answer comes, the test fails and
// the caller gets a default response, so it never reads an empty optional.
HttpResponse Fetch(HttpClient& http, const QUrl& url, double timeout = 0.0)
{
    HttpRequest request;
    request.Url = url;
    request.Timeout = timeout;
    std::optional<HttpResponse> response;
    auto pending = http.Send(request, [&](const HttpResponse& r) { response = r; });
    EXPECT_TRUE(PumpUntil([&] { return response.has_value(); }));
    return response.value_or(HttpResponse {});
}

} // namespace

TEST_F(CloudClientTest, SendsOnlyHttpsOrToThisMachine)
{
    EXPECT_TRUE(HttpClient::IsAllowed(QUrl("https://cloud.example.org/x")));
    EXPECT_TRUE(HttpClient::IsAllowed(QUrl("http://127.0.0.1:9/x")));
    EXPECT_TRUE(HttpClient::IsAllowed(QUrl("http://[::1]:9/x")));
    EXPECT_TRUE(HttpClient::IsAllowed(QUrl("http://localhost/x")));
    EXPECT_FALSE(HttpClient::IsAllowed(QUrl("http://cloud.example.org/x")));
    // The host merely begins with the loopback address, so the whole host has to be compared and
    // not its start.
    EXPECT_FALSE(HttpClient::IsAllowed(QUrl("http://127.0.0.1.example.org/x")));
    EXPECT_FALSE(HttpClient::IsAllowed(QUrl("ftp://127.0.0.1/x")));
    EXPECT_FALSE(HttpClient::IsAllowed(QUrl("file:///etc/passwd")));

    HttpRequest request;
    request.Url = QUrl("http://cloud.example.org/x?auth=secret");
    std::optional<HttpResponse> response;
    auto pending = http.Send(request, [&](const HttpResponse& r) { response = r; });
    // No events were pumped since Send, so the callback ran inside that call. A caller must expect
    // this: its handle to the request is not assigned yet at that moment.
    ASSERT_TRUE(response.has_value()) << "a refusal answers at once";
    EXPECT_EQ(response->Result, HttpResponse::Outcome::Refused);

    // One plain address among the three is enough to be a problem.
    const CloudAddresses plain {"http://cloud.example.org/t", "https://a/b", "https://a/c"};
    EXPECT_NE(plain.Problem(), "");
    EXPECT_EQ(addresses.Problem(), "");
}

TEST_F(CloudClientTest, ReportsServerErrorsAndBrokenConnectionsWithoutTheAddress)
{
    server.SetFault(Route::Read, Fault::ServerError, 1);
    auto answer = Fetch(http, server.Url("/db/Users/x.json?auth=secret-token"));
    // An error status is still an answer; Failed is kept for connections that break. Callers that
    // want a good result have to ask Succeeded.
    EXPECT_EQ(answer.Result, HttpResponse::Outcome::Answered);
    EXPECT_EQ(answer.Status, 500);
    EXPECT_FALSE(answer.Succeeded());
    EXPECT_EQ(answer.Error, "HTTP 500");

    // Set without a count, because Qt may try a dropped connection again and the second attempt
    // must meet the fault too.
    server.SetFault(Route::Read, Fault::Drop);
    answer = Fetch(http, server.Url("/db/Users/x.json?auth=secret-token"));
    EXPECT_EQ(answer.Result, HttpResponse::Outcome::Failed);
    // The query carries a token, so the error text must not repeat the address.
    EXPECT_EQ(answer.Error.find("secret"), std::string::npos);
    server.ClearFaults();

    // Nobody listens on a port that was just released.
    QUrl closed;
    {
        LoopbackServer gone;
        closed = gone.Url("/db/x.json?auth=secret-token");
    }
    answer = Fetch(http, closed);
    EXPECT_EQ(answer.Result, HttpResponse::Outcome::Failed);
    // This is the name of Qt's error value, which tells the cause without showing where the
    // request went.
    EXPECT_EQ(answer.Error, "ConnectionRefusedError");
}

TEST_F(CloudClientTest, TimesOutOnTheFrameLoopAndIgnoresALateAnswer)
{
    server.SetFault(Route::Read, Fault::Hold);
    HttpRequest request;
    request.Url = server.Url("/db/Users/x.json");
    request.Timeout = 10.0;
    // Counts the timeout in game time, which stands still when the time scale is 0.
    request.TimeoutClock = Clock::Scaled;
    int answers = 0;
    HttpResponse last;
    auto pending = http.Send(request, [&](const HttpResponse& r) {
        ++answers;
        last = r;
    });
    // Makes sure the request has reached the server, so that the timeout meets an open request and
    // there is a late answer to release.
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));

    loop.SetTimeScale(0.0F);
    loop.Advance(60.0);
    EXPECT_EQ(answers, 0) << "a paused game does not time out";
    loop.SetTimeScale(1.0F);
    // The 60 seconds spent paused counted for nothing: 9.9 is still short of 10, and 0.2 more
    // makes 10.1.
    loop.Advance(9.9);
    EXPECT_EQ(answers, 0);
    loop.Advance(0.2);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(last.Result, HttpResponse::Outcome::TimedOut);

    server.ReleaseAll();
    tamzo::Tests::PumpFor(50);
    EXPECT_EQ(answers, 1);
}

TEST_F(CloudClientTest, AnAbandonedRequestNeverAnswers)
{
    server.SetFault(Route::Read, Fault::Hold);
    HttpRequest request;
    request.Url = server.Url("/db/Users/x.json");
    bool answered = false;
    auto pending = http.Send(request, [&](const HttpResponse&) { answered = true; });
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1; }));
    // The server already has the request, so its answer does get sent; disposing the handle is
    // what keeps the callback from running.
    pending.Dispose();
    server.ReleaseAll();
    tamzo::Tests::PumpFor(50);
    EXPECT_FALSE(answered);
}

TEST_F(CloudClientTest, SignsInSilentlyAndRenewsTheTokenBeforeItExpires)
{
    // With a lifetime of 400 seconds the renewal comes between 99 and 101 seconds after signing
    // in, which is about 300 seconds before the token expires.
    server.SetTokenLifetime(400);
    GoogleSignIn google(http, addresses);
    google.Configure("12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com");
    CloudAuth auth(http, addresses, google);
    const auto user = SignIn(google, auth);
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->UserId, "ann-id");
    EXPECT_EQ(user->DisplayName, "Ann");
    EXPECT_NE(user->PhotoUrl, "");
    const auto first = auth.IdToken();
    EXPECT_FALSE(first.empty());

    loop.Advance(99.0);
    // Gives a renewal sent too early the time to reach the server; without it the count could be
    // right merely because nothing had arrived yet.
    tamzo::Tests::PumpFor(20);
    EXPECT_EQ(server.CountOf(Route::SignIn), 1U);
    loop.Advance(2.0);
    ASSERT_TRUE(PumpUntil([&] { return auth.IdToken() != first; }));
    EXPECT_EQ(server.CountOf(Route::SignIn), 2U);
    EXPECT_EQ(auth.UserId(), "ann-id");

    // A failed renewal keeps the token it has and tries again a minute later.
    server.SetFault(Route::SignIn, Fault::ServerError, 1);
    const auto second = auth.IdToken();
    loop.Advance(101.0);
    // The token does not change on a failure, so the wait goes by the server's count. The pumping
    // after it lets the client handle the error before the tokens are compared.
    ASSERT_TRUE(PumpUntil([&] { return server.CountOf(Route::SignIn) == 3; }));
    tamzo::Tests::PumpFor(20);
    EXPECT_EQ(auth.IdToken(), second);
    loop.Advance(61.0);
    ASSERT_TRUE(PumpUntil([&] { return auth.IdToken() != second; }));
}

TEST_F(CloudClientTest, NoAccountOrABadAnswerIsNoUser)
{
    GoogleSignIn google(http, addresses);
    CloudAuth auth(http, addresses, google);
    // Without the web client id nothing is asked.
    EXPECT_FALSE(SignIn(google, auth).has_value());
    EXPECT_EQ(server.Requests().size(), 0U);

    google.Configure("12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com");
    unsetenv(GoogleSignIn::REFRESH_TOKEN_VARIABLE);
    EXPECT_FALSE(SignIn(google, auth).has_value());
    EXPECT_EQ(server.Requests().size(), 0U);

    // This time the server is asked, and it does not know the token.
    setenv(GoogleSignIn::REFRESH_TOKEN_VARIABLE, "a-token-nobody-has", 1);
    EXPECT_FALSE(SignIn(google, auth).has_value());

    setenv(GoogleSignIn::REFRESH_TOKEN_VARIABLE, "refresh-of-ann", 1);
    // Each of the two steps meets each of the five faults. The same two objects are used
    // throughout, so the sign-in at the end also shows that ten failures leave nothing behind that
    // blocks a good one.
    for (const auto route : {Route::GoogleToken, Route::SignIn}) {
        for (const auto fault :
            {Fault::Refuse, Fault::ServerError, Fault::Garbage, Fault::WrongShape, Fault::Drop}) {
            // A dropped connection is tried once more by Qt, so every attempt meets the fault.
            server.SetFault(route, fault);
            EXPECT_FALSE(SignIn(google, auth).has_value());
            EXPECT_FALSE(auth.IsSignedIn());
            server.ClearFaults();
        }
    }
    EXPECT_TRUE(SignIn(google, auth).has_value());
}

TEST_F(CloudClientTest, StoresReadsAndRemovesTextRecordsUnderTheUsersOwnNode)
{
    GoogleSignIn google(http, addresses);
    google.Configure("12345678901-abcdefghijklmnopqrstuvwxyz012345.apps.example.com");
    CloudAuth auth(http, addresses, google);
    ASSERT_TRUE(SignIn(google, auth).has_value());
    CloudDatabase database(http, addresses.Database, auth);

    // Answers false both when the write is refused and when no answer comes; the latter also fails
    // the test.
    auto write = [&](const std::vector<std::string>& path, const std::string& text) {
        std::optional<bool> ok;
        auto pending = database.Set(path, text, [&](bool result, const std::string&) { ok = result; });
        EXPECT_TRUE(PumpUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    };
    auto read = [&](const std::vector<std::string>& path) {
        std::optional<CloudDatabase::Value> value;
        auto pending
            = database.Get(path, 10.0, Clock::Scaled, [&](const CloudDatabase::Value& v) { value = v; });
        EXPECT_TRUE(PumpUntil([&] { return value.has_value(); }));
        return value.value_or(CloudDatabase::Value {});
    };

    // The quotes inside the text have to be escaped in the JSON sent and restored when it is read.
    // The record is checked on the server too, since two matching mistakes would cancel out in a
    // round trip.
    EXPECT_TRUE(write({"Users", "ann-id", "save0"}, "c2VjcmV0\"quoted\""));
    ASSERT_NE(server.Record("ann-id", "save0"), nullptr);
    EXPECT_EQ(*server.Record("ann-id", "save0"), "c2VjcmV0\"quoted\"");
    auto value = read({"Users", "ann-id", "save0"});
    EXPECT_TRUE(value.Ok);
    EXPECT_EQ(value.Text, "c2VjcmV0\"quoted\"");

    // A record that does not exist is a successful read without text. A failed read has no text
    // either, so a caller must look at Ok before it takes a record to be missing.
    value = read({"Users", "ann-id", "save1"});
    EXPECT_TRUE(value.Ok);
    EXPECT_FALSE(value.Text.has_value()) << "null is no value";

    // A record that is an object and not a string gives no text.
    server.SetRecord("ann-id", "save2", {{"not", "text"}});
    value = read({"Users", "ann-id", "save2"});
    EXPECT_FALSE(value.Text.has_value());

    server.SetFault(Route::Read, Fault::Garbage, 1);
    value = read({"Users", "ann-id", "save0"});
    EXPECT_FALSE(value.Ok);
    EXPECT_FALSE(value.Text.has_value());

    // Another user's node is refused, and a user id cannot climb out of its own node.
    EXPECT_FALSE(write({"Users", "bob-id", "save0"}, "x"));
    // The slash is encoded as %2F, so the odd id stays one segment of the path instead of becoming
    // two.
    EXPECT_TRUE(
        database.UrlOf({"Users", "../bob-id", "save0"}).path(QUrl::FullyEncoded).contains("..%2Fbob-id"));

    std::optional<bool> removed;
    auto pending = database.Remove({"Users", "ann-id"}, [&](bool ok, const std::string&) { removed = ok; });
    ASSERT_TRUE(PumpUntil([&] { return removed.has_value(); }));
    EXPECT_TRUE(*removed);
    // Removing the node took both records under it, save0 and save2.
    EXPECT_EQ(server.RecordCount("ann-id"), 0U);
}

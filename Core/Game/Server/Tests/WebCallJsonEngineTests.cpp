/*
 * Runs the web call engine against a local game server and checks what each call leaves behind:
 * its callbacks, bus events, analytics, log lines and the requests the server saw. A test makes
 * calls through a ServerCallsContext, may first order a fault from the server, and then runs the
 * context until an Outcome is done. Callbacks and bus events go into the one list context->events,
 * so their order relative to each other can be compared. The server is shared by the whole suite,
 * while each test gets a new context. Since the engine sends one call at a time, a call queued
 * behind another also serves as a sign that the first has been dealt with.
 */
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Server/CallEcho.h"
#include "Core/Game/Server/TaskStopWebCallEngine.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/Server/Tests/TestCalls.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using namespace Tamsel::Core::Tests;
using namespace std::chrono_literals;
using Tamsel::Analytics::DesignEvent;
using Tamsel::Analytics::ErrorEvent;
using Strings = std::vector<std::string>;

constexpr const char* Secret = "engine-test-secret";

// The analytics sent, one text each: "design NAME [categories] key=value" or "error NAME severity: message".
Strings AnalyticsTexts(const Tamsel::Analytics::RecordingAnalyticsProvider& analytics) {
    Strings texts;
    for (const auto& sent : analytics.Events()) {
        // An event of neither type adds no text, so the sizes of the result count design and error
        // events only.
        if (const auto* design = dynamic_cast<const DesignEvent*>(sent.get())) {
            std::string text = "design " + design->Name + " [";
            for (std::size_t i = 0; i < design->Categories.size(); ++i) text += (i ? "," : "") + design->Categories[i];
            text += "]";
            for (const auto& [key, value] : design->Parameters) text += " " + key + "=" + value;
            texts.push_back(text);
        } else if (const auto* error = dynamic_cast<const ErrorEvent*>(sent.get())) {
            // The severity is written as its number. In "error RESULT 2 ON CALL Test/Echo 1: ..."
            // the name is "RESULT 2 ON CALL Test/Echo" and the severity is 1.
            texts.push_back("error " + error->Name + " " + std::to_string(static_cast<int>(error->Severity)) + ": " +
                            error->Message);
        }
    }
    return texts;
}

// The texts that start with the prefix, the prefix left out.
Strings Starting(const Strings& texts, const std::string& prefix) {
    // Tests mostly use the size as the number of matches; a text equal to the prefix still counts,
    // as an empty string.
    Strings found;
    for (const auto& text : texts)
        if (text.starts_with(prefix)) found.push_back(text.substr(prefix.size()));
    return found;
}

// Holds one server for the suite and one context for the test. Some tests replace the context to
// use another secret or a shorter time limit, or to start each table row with empty events and
// analytics.
class WebCallJsonEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<LocalGameServer>(Secret); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server->started()) << "the local game server did not start";
        // The tests compare whole logs, such as exactly 4 requests, so nothing may remain from the
        // test before.
        server->Reset();
        context = NewContext(Secret);
    }

    // Stalled requests end quickly with StallTimeout; the others leave a loaded machine's local server time to
    // answer, so a slow reply is not taken for a stalled one.
    static constexpr float StallTimeout = 0.5f;
    // The secret signs the client's calls. The server keeps the one it was started with, so
    // passing another makes each signature wrong.
    static std::unique_ptr<ServerCallsContext> NewContext(const std::string& secret, float timeout = 10.0f) {
        auto made = std::make_unique<ServerCallsContext>(server->baseUrl(), secret, BindTestCalls);
        made->engine->requestTimeoutSeconds = timeout;
        return made;
    }

    // A "Test/Echo" call, tagged, sent with the outcome's callbacks, which log into the bus event list.
    std::shared_ptr<CallTestEcho> SendEcho(Outcome& outcome, const std::string& tag) {
        // The outcome now points into the current context, so the context has to be replaced
        // before this call and not between it and the callbacks.
        outcome.order = &context->events;
        outcome.tag = tag;
        auto call = context->Make<CallTestEcho>();
        call->AddParameter("tag", tag);
        call->Call(outcome.Ok(), outcome.Fail());
        return call;
    }
    // Sends to another route than SendEcho, so a fault set for "Test/Echo" does not touch it. The
    // voice is also the tag: "after" is logged as "ok after".
    std::shared_ptr<CallEcho> SendVoice(Outcome& outcome, const std::string& voice) {
        outcome.order = &context->events;
        outcome.tag = voice;
        auto call = context->Make<CallEcho>();
        call->SetVoice(voice);
        call->Call(outcome.Ok(), outcome.Fail());
        return call;
    }

    static std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<ServerCallsContext> context;
};

std::unique_ptr<LocalGameServer> WebCallJsonEngineTest::server;

// An answered call leaves four entries: started and ok from the bus, the callback's own line, then
// success from the bus. Four calls give sixteen entries, and none may interleave.
TEST_F(WebCallJsonEngineTest, SignedCallsAreAnsweredInOrderOneAtATime) {
    Outcome a, b, c, voice;
    auto first = SendEcho(a, "a");
    auto second = SendEcho(b, "b");
    auto slashed = context->Make<CallTestEchoWithSlash>();
    c.order = &context->events;
    c.tag = "c";
    slashed->Call(c.Ok(), c.Fail());
    auto echo = SendVoice(voice, "hola, señor");
    ASSERT_TRUE(context->RunUntil([&] { return voice.done(); }));

    // Each call is handled, callbacks included, before the next one is sent.
    EXPECT_EQ(context->events,
              (Strings{"started Test/Echo", "ok Test/Echo", "ok a", "success Test/Echo", "started Test/Echo",
                       "ok Test/Echo", "ok b", "success Test/Echo", "started /Test/Echo", "ok /Test/Echo", "ok c",
                       "success /Test/Echo", "started echo", "ok echo", "ok hola, señor", "success echo"}));
    // The server counts both spellings of the route together, so the call with the slash is two
    // after the first and not the start of a count of its own.
    EXPECT_EQ(second->sequence, first->sequence + 1);
    EXPECT_EQ(slashed->sequence, first->sequence + 2);
    EXPECT_EQ((std::pair{echo->result, echo->errorCode}), (std::pair{1, 99}));
    EXPECT_EQ(echo->message, "hola, señor");

    // The same four calls as the server saw them, in the order they arrived.
    const auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 4u);
    for (const auto& entry : log) {
        EXPECT_EQ(entry["signature_ok"], true) << entry.dump();
        EXPECT_EQ(entry["result"], 1) << entry.dump();
    }
    EXPECT_EQ(log[2]["path"], "/index.php/Test/Echo"); // the leading "/" dropped
    // The call's own parameter comes first, followed by four that the test never added.
    EXPECT_EQ(log[3]["param_names"], nlohmann::json({"voice", "version", "protocol_version", "os", "time_zone_diff"}));
    // Compared as text: a quoted string would show its quotes, and a float widened to double would
    // print as 0.10000000149011612.
    EXPECT_EQ(log[3]["params"]["version"].dump(), "0.1");
    EXPECT_EQ(log[3]["params"]["time_zone_diff"], context->deviceClock.LocalOffsetSeconds() / 3600);
}

TEST_F(WebCallJsonEngineTest, ACallWithoutResponseIsRetriedBehindTheCallsQueuedMeanwhile) {
    context->engine->requestTimeoutSeconds = StallTimeout;
    // One dropped reply, which hits a because it is sent first.
    ASSERT_TRUE(server->Fault({{"route", "Test/Echo"}, {"mode", "drop"}}));
    Outcome a, b, c;
    auto retried = SendEcho(a, "a");
    SendEcho(b, "b");
    SendEcho(c, "c");
    ASSERT_TRUE(context->RunUntil([&] { return a.done() && b.done() && c.done(); }));
    // Each answer gives two entries, the bus event and then the callback's tag. Read by tags the
    // order is b, c, a: the retry went to the end of the queue.
    EXPECT_EQ(Starting(context->events, "ok "), (Strings{"Test/Echo", "b", "Test/Echo", "c", "Test/Echo", "a"}));
    EXPECT_EQ((std::pair{a.ok, a.fail}), (std::pair{1, 0}));
    // The next test shows three tries in all. The dropped one is used up, and the answered one is
    // not counted.
    EXPECT_EQ(retried->leftTries(), 2);
    // Three calls and one retry; the retry is announced again, on the bus and in analytics alike.
    EXPECT_EQ(context->Count("started Test/Echo"), 4u);
    EXPECT_EQ(Starting(AnalyticsTexts(context->analytics), "design TEST_ECHO [Server,Calls,Started]").size(), 4u);
}

// Each row spoils the first tries of one call and sends another call behind it. Three spoiled
// tries end the call with an error, while two leave a third that is answered.
TEST_F(WebCallJsonEngineTest, NoResponseOnEveryTryEndsInAConnectionErrorWhileOtherCallsGoOn) {
    struct Case {
        const char* mode;
        int count;
        bool answeredAtLast;
    };
    // A stalled request ends with the time limit and counts as no response, like a dropped connection.
    for (const Case row : {Case{"drop", 3, false}, Case{"hang", 3, false}, Case{"drop", 2, true}}) {
        SCOPED_TRACE(std::string(row.mode) + " x" + std::to_string(row.count));
        server->Reset();
        // A hanging request ends only with the time limit, so the short one keeps three of them
        // quick.
        context = NewContext(Secret, StallTimeout);
        nlohmann::json fault = {{"route", "Test/Echo"}, {"mode", row.mode}, {"count", row.count}};
        // Has to be longer than StallTimeout, or the reply would still come in time.
        if (std::string(row.mode) == "hang") fault["delay"] = 3;
        ASSERT_TRUE(server->Fault(fault));

        Outcome x, voice;
        auto call = SendEcho(x, "x");
        SendVoice(voice, "v"); // queued behind: answered while x waits for its next try
        ASSERT_TRUE(context->RunUntil([&] { return x.done() && voice.done(); }));
        EXPECT_EQ(voice.ok, 1);
        // Three in each row: either all three tries fail, or two fail and the third is answered.
        EXPECT_EQ(context->Count("started Test/Echo"), 3u);
        const Strings analytics = AnalyticsTexts(context->analytics);
        if (row.answeredAtLast) {
            EXPECT_EQ((std::pair{x.ok, x.fail}), (std::pair{1, 0}));
            EXPECT_EQ(call->result, 1);
            continue;
        }
        EXPECT_EQ((std::pair{x.ok, x.fail}), (std::pair{0, 1}));
        EXPECT_EQ((std::pair{call->result, call->errorCode}), (std::pair{0, 4}));
        // The echo call is handled after the first try. The bus hears of the failure once, after
        // the last try and after the fail callback; the earlier tries leave only their started
        // entries.
        EXPECT_EQ(context->events,
                  (Strings{"started Test/Echo", "started echo", "ok echo", "ok v", "success echo", "started Test/Echo",
                           "started Test/Echo", "fail x", "server-error Test/Echo 4"}));
        // One report for the whole call, not one for each try.
        EXPECT_EQ(Starting(analytics, "error RESULT 2 ON CALL Test/Echo 1: ").size(), 1u);
        EXPECT_EQ(Starting(analytics, "error ASSERTION_FAILED").size(), 1u);
        EXPECT_EQ(
            Starting(analytics, "design ConnectionError [Server,Calls,Server Failure,TEST_ECHO] Received=").size(), 1u);
    }
}

// Each row has the server spoil or refuse one reply and lists how the call must end. When the
// reply cannot be read, the bus event comes before the fail callback; when it is a readable
// refusal (result 2), it comes after.
TEST_F(WebCallJsonEngineTest, UnreadableAndRefusedRepliesTakeTheFailPathOnceAndTheQueueMovesOn) {
    // Part of the text expected in analytics, so it has to match the engine's wording to the
    // letter.
    const std::string proxyText = "Your ISP or proxy is blocking the connection to the game servers.";
    struct Case {
        nlohmann::json fault;
        int result;
        int errorCode;
        Strings events;       // of the failing call, its fail callback included
        std::string analytic; // the one analytics text that marks the case
    };
    // The braces count: {{"mode", "html"}} becomes a JSON object, but {"mode", "html"} would be an
    // array, and setting fault["route"] on it would throw. In the two proxy rows the call ends
    // with errorCode 7 while the bus event carries 4.
    const std::vector<Case> cases = {
        {{{"mode", "http500"}},
         0,
         7,
         {"proxy-error Test/Echo 4", "fail x"},
         "design PROXY_ERROR [Server,Calls,Proxy Error,TEST_ECHO] Received=" + proxyText},
        {{{"mode", "html"}},
         0,
         7,
         {"proxy-error Test/Echo 4", "fail x"},
         "design PROXY_ERROR [Server,Calls,Proxy Error,TEST_ECHO] Received=" + proxyText},
        {{{"mode", "garbage"}},
         0,
         4,
         {"server-error Test/Echo 4", "fail x"},
         "design ConnectionError [Server,Calls,Server Failure,TEST_ECHO] Received=Warning: connection to the database "
         "failed in handler on line 12"},
        {{{"mode", "empty"}},
         0,
         4,
         {"server-error Test/Echo 4", "fail x"},
         "design ConnectionError [Server,Calls,Server Failure,TEST_ECHO] Received="},
        {{{"mode", "broken_json"}},
         0,
         -1,
         {"client-error Test/Echo", "fail x"},
         "design TEST_ECHO [Server,Calls,Client Critical Failure] Received={\"result\":1,\"errorCode\":"},
        // A refusal with a "none" code still fails, and counts as a success on the bus.
        {{{"mode", "json"}, {"result", 2}, {"errorCode", 200}},
         2,
         200,
         {"fail x", "success Test/Echo"},
         "design TEST_ECHO [Server,Calls,Success] Received={\"result\":2,\"errorCode\":200}"},
        {{{"mode", "json"}, {"result", 2}, {"errorCode", 13}},
         2,
         13,
         {"fail x", "server-error Test/Echo 13"},
         "design ServerUnderMaintenance [Server,Calls,Server Failure,TEST_ECHO] Received={\"result\":2,\"errorCode\":13}"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fault.dump());
        server->Reset();
        context = NewContext(Secret);
        // A copy, because the rows are const and the route still has to be added.
        nlohmann::json fault = row.fault;
        fault["route"] = "Test/Echo";
        ASSERT_TRUE(server->Fault(fault));

        Outcome x, voice;
        auto call = SendEcho(x, "x");
        SendVoice(voice, "after");
        // Waiting for the second call covers the first as well, and shows that a bad reply does
        // not hold up the queue.
        ASSERT_TRUE(context->RunUntil([&] { return voice.done(); }));
        EXPECT_EQ((std::pair{x.ok, x.fail}), (std::pair{0, 1}));
        EXPECT_EQ((std::pair{call->result, call->errorCode}), (std::pair{row.result, row.errorCode}));
        Strings expected = {"started Test/Echo"}; // a reply, however bad, is never retried
        expected.insert(expected.end(), row.events.begin(), row.events.end());
        expected.insert(expected.end(), {"started echo", "ok echo", "ok after", "success echo"});
        EXPECT_EQ(context->events, expected);

        const Strings analytics = AnalyticsTexts(context->analytics);
        EXPECT_EQ(Starting(analytics, row.analytic).size(), 1u) << ::testing::PrintToString(analytics);
        // The 2 belongs to the name of the event and is not the call's result: rows that end with
        // result 0 expect the same name.
        EXPECT_EQ(Starting(analytics, "error RESULT 2 ON CALL Test/Echo 1: ").size(), 1u);
        // True for the codes 7, 4 and 13, five of the seven rows. The "none" code 200 and the
        // client's own -1 raise no assertion.
        const bool asserted = row.errorCode != 200 && row.errorCode != -1;
        EXPECT_EQ(Starting(analytics, "error ASSERTION_FAILED").size(), asserted ? 1u : 0u);
        EXPECT_EQ(Starting(analytics, "error CLIENT_ERROR_Test/Echo 3: Client failed to process reply for call "
                                      "Test/Echo.\nException:")
                      .size(),
                  row.errorCode == -1 ? 1u : 0u);
    }
}

// The server answers a bad signature with a regular refusal, result 2 and errorCode 10. It is
// therefore handled like the refusals in the table above and not retried, as the single log entry
// shows.
TEST_F(WebCallJsonEngineTest, TheServerRefusesAWrongSignatureAndTheClientReportsIt) {
    context = NewContext("not-the-secret");
    Outcome x;
    auto call = SendEcho(x, "x");
    ASSERT_TRUE(context->RunUntil([&] { return x.done(); }));
    EXPECT_EQ((std::pair{x.ok, x.fail}), (std::pair{0, 1}));
    EXPECT_EQ((std::pair{call->result, call->errorCode}), (std::pair{2, 10}));
    EXPECT_EQ(context->events, (Strings{"started Test/Echo", "fail x", "server-error Test/Echo 10"}));
    const auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["signature_ok"], false);
    EXPECT_EQ(
        Starting(AnalyticsTexts(context->analytics), "design BadSign [Server,Calls,Server Failure,TEST_ECHO]").size(),
        1u);
}

// Registers a player, logs the same player in again and then uses the first session, which the
// server answers with errorCode 101. This is done with the block setting on and off; the only
// difference allowed is whether the fail callback runs.
TEST_F(WebCallJsonEngineTest, ASessionTakenOverByAnotherDeviceWithholdsBothCallbacksWhileCallsAreBlocked) {
    Outcome registered, loggedIn;
    auto registration = context->Make<CallTestRegister>();
    registration->Call(registered.Ok(), registered.Fail());
    ASSERT_TRUE(context->RunUntil([&] { return registered.done(); }));
    ASSERT_EQ(registered.ok, 1);
    // Has to be set before the rename is sent, since that call takes the session at sending. The
    // session from the login is never stored here, so the settings keep the replaced one.
    context->settings.SetSession(registration->session);
    auto login = context->Make<CallTestLogin>(); // the same player elsewhere: the first session is replaced
    login->SetIdUser(registration->player.id_user);
    login->Call(loggedIn.Ok(), loggedIn.Fail());
    ASSERT_TRUE(context->RunUntil([&] { return loggedIn.done(); }));
    ASSERT_EQ(loggedIn.ok, 1);
    // Without a new session the rename below would be accepted and the test would check nothing.
    ASSERT_NE(login->session, registration->session);

    for (const bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        context->kernelSettings._blockCallOnInvalidSession = blocked;
        // Cleared by hand, because a new context would lose the session that both rounds need.
        context->events.clear();
        context->analytics.Clear();
        Outcome nick, voice;
        nick.order = &context->events;
        nick.tag = "nick";
        auto rename = context->Make<CallTestUpdateNick>();
        rename->SetNick("Nina");
        rename->Call(nick.Ok(), nick.Fail());
        SendVoice(voice, "after");
        // Waits for the later call, since in the blocked round the rename never becomes done.
        ASSERT_TRUE(context->RunUntil([&] { return voice.done(); }));

        EXPECT_EQ(rename->errorCode, 101);
        Strings expected = {"started User/UpdateNick", "another-device User/UpdateNick"};
        // The fail callback runs between the two bus events, so its line is added before the rest.
        if (!blocked) expected.push_back("fail nick");
        expected.insert(expected.end(),
                        {"server-error User/UpdateNick 101", "started echo", "ok echo", "ok after", "success echo"});
        EXPECT_EQ(context->events, expected);
        EXPECT_EQ((std::pair{nick.ok, nick.fail}), (std::pair{0, blocked ? 0 : 1}));
        const Strings reported =
            Starting(AnalyticsTexts(context->analytics), "error RESULT 2 ANOTHER DEVICE SESSION 1: ");
        ASSERT_EQ(reported.size(), 1u);
        // In this report the numbers are written as strings ("protocol_version":"2"), and the
        // session is not listed at all.
        EXPECT_EQ(reported[0],
                  R"({"nick":"Nina","version":"0.1","protocol_version":"2","os":"ANDROID","time_zone_diff":")" +
                      std::to_string(context->deviceClock.LocalOffsetSeconds() / 3600) + "\"}");
    }
}

// Stopped by the restart graphs' step, which calls Stop() on the engine.
TEST_F(WebCallJsonEngineTest, StopEndsQueuedAndInFlightCallsWithoutCallbacks) {
    // Short, so that the wait after Stop can outlast the limit and would reveal a late timeout or
    // retry.
    context->engine->requestTimeoutSeconds = StallTimeout;
    auto& step = context->world.CreateObject("Restart").AddComponent<TaskStopWebCallEngine>();
    context->container.Inject(step);
    ASSERT_TRUE(server->Fault({{"route", "Test/Echo"}, {"mode", "hang"}, {"delay", 2}}));
    int callbacks = 0;
    // Weak pointers, so that watching the calls does not keep them alive.
    std::vector<std::weak_ptr<CallTestEcho>> dropped;
    for (int i = 0; i < 3; ++i) {
        auto call = context->Make<CallTestEcho>();
        // Each callback holds its own call, as callers' callbacks often do; Stop lets them go.
        call->Call([call, &callbacks](CallBase&) { ++callbacks; }, [call, &callbacks](CallBase&) { ++callbacks; });
        dropped.push_back(call);
    }
    // In flight: the server holds the first request.
    ASSERT_TRUE(context->RunUntil([&] {
        // Lets the engine work a little before each look at the server's log.
        context->RunFor(10ms);
        // Reads the log without emptying it; TakeLog below still finds this request.
        return server->Control({{"action", "log"}})["requests"].size() == 1;
    }));
    step.TryStart();
    EXPECT_TRUE(step.IsCompleted());
    context->RunFor(700ms); // longer than the request time limit
    EXPECT_EQ(callbacks, 0);
    // Only the first call was ever sent: it is not retried, and the two queued behind it never
    // start.
    EXPECT_EQ(context->Count("started Test/Echo"), 1u);
    // A call owns callbacks that own the call, so it can expire only once Stop has made the engine
    // let go of those callbacks as well.
    for (const auto& call : dropped) EXPECT_TRUE(call.expired());

    Outcome after;
    // The engine takes new calls after Stop without being set up again. The returned pointer may
    // be dropped, as the engine holds the call until it is answered.
    SendEcho(after, "after");
    ASSERT_TRUE(context->RunUntil([&] { return after.done(); }));
    EXPECT_EQ(after.ok, 1);
    const auto log = server->TakeLog(); // the stalled one and the one sent after Stop
    ASSERT_EQ(log.size(), 2u);
    // The second entry has a null fault because that request was answered as usual.
    EXPECT_EQ((std::pair{log[0]["fault"], log[1]["fault"]}), (std::pair{nlohmann::json("hang"), nlohmann::json()}));
    EXPECT_EQ(context->Count("started Test/Echo"), 2u);
}

// Stop runs here in the middle of handling a reply. The call being handled must survive its own
// callback and be released afterwards, and the call queued behind it must be dropped.
TEST_F(WebCallJsonEngineTest, ACallbackMayStopTheEngine) {
    Outcome b, c;
    auto first = context->Make<CallTestEcho>();
    int stops = 0;
    // As a restart would: the callback holds its call and stops the engine while it runs.
    first->Call(
        [first, &stops, this](CallBase&) {
            ++stops;
            context->engine->Stop();
        },
        nullptr);
    std::weak_ptr<CallTestEcho> watched = first;
    // From here only the engine and the callback's own capture keep the call alive.
    first.reset();
    SendEcho(b, "b");
    ASSERT_TRUE(context->RunUntil([&] { return stops == 1; }));
    // Gives b time to be sent if Stop had left it in the queue.
    context->RunFor(100ms);
    EXPECT_FALSE(b.done());
    EXPECT_TRUE(watched.expired());
    SendEcho(c, "c");
    ASSERT_TRUE(context->RunUntil([&] { return c.done(); }));
    EXPECT_EQ((std::pair{b.done(), c.ok}), (std::pair{false, 1}));
    // The first call and c; b was dropped before it was sent.
    EXPECT_EQ(context->Count("started Test/Echo"), 2u);
}

TEST_F(WebCallJsonEngineTest, AnOkCallbackThatThrowsIsFollowedByTheFailCallback) {
    Outcome x;
    x.order = &context->events;
    x.tag = "x";
    auto call = context->Make<CallTestEcho>();
    call->Call([](CallBase&) { throw std::runtime_error("the caller broke"); }, x.Fail());
    // Only the fail callback can end this wait, because the ok callback throws without counting.
    ASSERT_TRUE(context->RunUntil([&] { return x.done(); }));
    // The bus announces ok before the callback runs, so both ok and client-error appear for the
    // same call.
    EXPECT_EQ(context->events, (Strings{"started Test/Echo", "ok Test/Echo", "client-error Test/Echo", "fail x"}));
    // The reply itself was good; the exception in the callback turns the result to 0.
    EXPECT_EQ(call->result, 0);
    EXPECT_EQ(x.fail, 1);
    EXPECT_EQ(Starting(AnalyticsTexts(context->analytics),
                       "error CLIENT_ERROR_Test/Echo 3: Client failed to process reply for call Test/Echo.\n"
                       "Exception:the caller broke\nStack Trace:\n")
                  .size(),
              1u);
}

// Sends secret parameters and gets a secret back in a reply that cannot be applied, so that both
// the sending and the error reports have something to hide. Then every analytics text and log line
// is searched for them.
TEST_F(WebCallJsonEngineTest, SecretsStayOutOfAnalyticsAndLogs) {
    const std::string body = "eJzLSM3JyVcozy/KSQEAGgQEXQ" + std::string(40, 'A');
    const Strings secrets = {"sess-secret", "rcpt-secret", "key-secret", "tok-secret", "reply-secret", body};
    // A reply that holds a session and then does not fit the call: reported as a client error.
    ASSERT_TRUE(server->Fault({{"route", "Test/Echo"},
                               {"mode", "json"},
                               {"result", 1},
                               {"errorCode", 99},
                               {"members", {{"session", "reply-secret"}, {"sequence", {{"not", "a number"}}}}}}));
    // Created before the call is sent, so that its log lines are captured from the start.
    Platform::Engine::LogCapture log;
    Outcome x;
    x.order = &context->events;
    x.tag = "x";
    auto call = context->Make<CallTestEcho>();
    call->AddParameter("session", "sess-secret");
    call->AddParameter("receipt", "rcpt-secret");
    call->AddParameter("key", "key-secret");
    call->AddParameter("token", "tok-secret");
    call->AddParameter("body", body);
    call->Call(x.Ok(), x.Fail());
    ASSERT_TRUE(context->RunUntil([&] { return x.done(); }));
    // No ok event appears: "sequence" is an object where the call expects a number, so the reply
    // fails before it is announced.
    ASSERT_EQ(context->events, (Strings{"started Test/Echo", "client-error Test/Echo", "fail x"}));

    const Strings analytics = AnalyticsTexts(context->analytics);
    const Strings sent = Starting(analytics, "design TEST_ECHO [Server,Calls,Started] Sent=");
    ASSERT_EQ(sent.size(), 1u);
    // Secret values are replaced but their names stay, in the order they were added. The body is
    // cut to its first 24 characters plus its full length, 26 + 40 = 66.
    EXPECT_EQ(sent[0],
              R"({"session":"<redacted>","receipt":"<redacted>","key":"<redacted>","token":"<redacted>",)"
              R"("body":"eJzLSM3JyVcozy/KSQEAGgQE...<66 chars>","version":0.1,"protocol_version":2,"os":"ANDROID",)"
              R"("time_zone_diff":)" +
                  std::to_string(context->deviceClock.LocalOffsetSeconds() / 3600) + "}");
    // This report starts with the body although four secret parameters were added before it: here
    // they are left out rather than redacted.
    EXPECT_EQ(
        Starting(analytics, "error RESULT 2 ON CALL Test/Echo 1: {\"body\":\"eJzLSM3JyVcozy/KSQEAGgQE...<66 chars>\",")
            .size(),
        1u);
    EXPECT_TRUE(log.Contains("The reply to \"Test/Echo\" could not be applied"));
    // Shows that a session was logged in redacted form, so the search below does not pass merely
    // because nothing was logged.
    EXPECT_TRUE(log.Contains("\"session\":\"<redacted>\""));
    for (const std::string& secret : secrets) {
        for (const std::string& text : analytics) EXPECT_EQ(text.find(secret), std::string::npos) << text;
        for (const auto& line : log.Messages()) EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
    }
}

} // namespace

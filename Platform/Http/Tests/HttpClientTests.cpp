/*
 * Tests the client against a local test server, with real sockets. Most tests go through a fixture
 * that owns one server and one client: a request is sent with an Outcome as its recorder,
 * PollUntil drives the client, and the recorded response is checked. Others hold several requests
 * open together to check cancelling, counting and independence. The last ones let the world do the
 * polling, destroy the client from a callback, and meet a server whose certificate cannot be
 * verified.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Http/FormEncoding.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/Tests/TestServer.h"
#include "Platform/Testing/Shell.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace Platform::Http {
// Stands in the namespace of Failure because the test library finds it by argument-dependent
// lookup; failed comparisons then print the reason by name.
void PrintTo(Failure failure, std::ostream* out) { *out << ToString(failure); }
} // namespace Platform::Http

namespace {

using namespace Platform::Http;
using Platform::Http::Tests::PollUntil;
using Platform::Http::Tests::TestServer;
using namespace std::chrono_literals;

// What one request's callbacks delivered.
struct Outcome {
    // Counts instead of only flagging, so that a callback run twice is noticed.
    int calls = 0;
    std::optional<Response> response;
    std::thread::id thread;

    // The returned callback points at this Outcome, which must stay in place until the request has
    // ended or been cancelled.
    HttpClient::Callback Record() {
        return [this](const Response& r) {
            ++calls;
            // Copied, since the response belongs to the transfer and goes with it soon after the
            // callback returns.
            response = r;
            thread = std::this_thread::get_id();
        };
    }
    bool done() const { return calls > 0; }
};

class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a server.
    void SetUp() override { ASSERT_TRUE(server.started()) << "the test server did not start"; }

    // Sends and polls until the request ends.
    Response Fetch(Request request) {
        Outcome outcome;
        client.Send(std::move(request), outcome.Record());
        EXPECT_TRUE(PollUntil(client, [&] { return outcome.done(); })) << "no completion in time";
        EXPECT_EQ(outcome.calls, 1);
        // Without a completion this gives a default Response, so the test fails by the
        // expectations above and not by reading an empty optional.
        return outcome.response.value_or(Response{});
    }

    // Declared before the client and so destroyed after it: the client drops its open requests
    // while the server object still exists.
    TestServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, FormPostArrivesAsUrlEncodedFieldsInOrder) {
    // The values hold quotes, '+', '=', '&', a space, multi-byte text and nothing at all, the
    // places where a form encoding tends to go wrong.
    const std::vector<HttpField> fields = {
        {"data", R"({"voice":"hello there","x":"1+1=2&y"})"},
        {"data2", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"empty", ""},
    };
    Request request = Request::PostForm(server.Url("/echo"), fields);
    request.headers = {{"X-Custom", "one two"}};
    const Response r = Fetch(request);

    ASSERT_TRUE(r.received()) << r.error;
    EXPECT_EQ(r.status, 200);
    const auto echo = nlohmann::json::parse(r.body);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["content_type"], "application/x-www-form-urlencoded");
    // Checks the exact bytes sent; the loop below then checks that the server's own parser gets
    // the original values back from them.
    EXPECT_EQ(echo["raw_body"], FormEncoding::Encode(fields));
    ASSERT_EQ(echo["fields"].size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(echo["fields"][i][0], fields[i].name);
        EXPECT_EQ(echo["fields"][i][1], fields[i].value) << "decoded by a standard form parser";
    }
    EXPECT_EQ(echo["headers"]["x-custom"], "one two");
    EXPECT_FALSE(echo["headers"].contains("expect")) << "no 100-continue pause";
}

TEST_F(HttpClientTest, GetDownloadsTheBodyAndHeadersOnThePollingThread) {
    Outcome outcome;
    client.Send(Request::Get(server.Url("/bytes?n=200000")), outcome.Record());
    // No Poll has run yet, so this holds however quickly the server answers.
    EXPECT_FALSE(outcome.done()) << "callbacks run only inside Poll";
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.done(); }));
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    const Response& r = *outcome.response;
    ASSERT_TRUE(r.IsSuccessStatus()) << r.error;
    ASSERT_EQ(r.body.size(), 200000u);
    // The body counts 0 to 255 over and over, so byte 255 is 255 and byte 256 is 0 again. The cast
    // keeps the upper half from comparing as negative numbers.
    for (std::size_t i = 0; i < r.body.size(); ++i)
        if (static_cast<unsigned char>(r.body[i]) != i % 256) FAIL() << "body differs at byte " << i;
    EXPECT_EQ(r.Header("content-length"), "200000");
    EXPECT_EQ(r.Header("CONTENT-TYPE"), "application/octet-stream");
    EXPECT_EQ(r.Header("X-Missing"), std::nullopt);
    EXPECT_TRUE(client.IsIdle());
}

TEST_F(HttpClientTest, AnyStatusIsAResponseAndRedirectsAreFollowedOnlyWhenAsked) {
    // An error status is still a response: received() is true, the body is kept and only
    // IsSuccessStatus() is false.
    const Response error = Fetch(Request::Get(server.Url("/status?code=500&body=boom")));
    EXPECT_TRUE(error.received());
    EXPECT_FALSE(error.IsSuccessStatus());
    EXPECT_EQ(error.status, 500);
    EXPECT_EQ(error.body, "boom");
    EXPECT_TRUE(error.error.empty());

    EXPECT_EQ(Fetch(Request::Get(server.Url("/nowhere"))).status, 404);

    // Not followed by default, so the 302 itself comes back with its target.
    const Response moved = Fetch(Request::Get(server.Url("/redirect")));
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.Header("Location"), "/text");

    Request follow = Request::Get(server.Url("/redirect"));
    follow.followRedirects = true;
    const Response followed = Fetch(follow);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "hello, world");
    EXPECT_EQ(followed.Header("X-Test"), "yes") << "headers of the final response";
    // The redirect's Location was collected first and then cleared when the status line of the
    // second response arrived.
    EXPECT_EQ(followed.Header("Location"), std::nullopt);
}

TEST_F(HttpClientTest, NoResponseCasesReportTheirReason) {
    // Bound and not listening: a connection there is refused.
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind picks a free one and getsockname reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    // Sent as it stands, this value would add a second header line; the request must be refused
    // before it reaches the server.
    Request badHeader = Request::Get(server.Url("/text"));
    badHeader.headers = {{"X-Evil", "a\r\nInjected: yes"}};

    // The two drops fail after a connection was made, the next cannot connect at all, and the rest
    // are refused before sending.
    const struct {
        const char* label;
        Request request;
        Failure failure;
    } cases[] = {
        {"dropped before the response", Request::Get(server.Url("/drop")), Failure::Transfer},
        {"dropped in the body", Request::Get(server.Url("/drop-mid-body")), Failure::Transfer},
        {"refused", Request::Get(refused), Failure::Connect},
        {"ftp scheme", Request::Get("ftp://127.0.0.1/file"), Failure::InvalidRequest},
        {"file scheme", Request::Get("file:///etc/passwd"), Failure::InvalidRequest},
        {"no scheme", Request::Get("127.0.0.1/text"), Failure::InvalidRequest},
        {"no host", Request::Get("http://:80/text"), Failure::InvalidRequest},
        {"empty", Request::Get(""), Failure::InvalidRequest},
        {"header with a line break", badHeader, Failure::InvalidRequest},
    };
    for (const auto& c : cases) {
        const Response r = Fetch(c.request);
        EXPECT_FALSE(r.received()) << c.label;
        EXPECT_EQ(r.failure, c.failure) << c.label << ": " << r.error;
        // Zero even for the drop in the body, where a status and some bytes may have arrived
        // before the failure wiped them.
        EXPECT_EQ(r.status, 0) << c.label;
        EXPECT_TRUE(r.body.empty()) << c.label;
        EXPECT_FALSE(r.error.empty()) << c.label;
    }
    // Held open until the loop is done, so that no other program can take the port and accept the
    // connection.
    close(closed);
}

TEST_F(HttpClientTest, StallIsEndedByItsTimeOutWithoutHoldingUpOthers) {
    // The server would hold this for 3 s and the wait below gives up after 2 s, so only the 300 ms
    // limit can end it in time.
    Request stall = Request::Get(server.Url("/stall?seconds=3"));
    stall.timeout = 300ms;
    Outcome stalled, quick;
    client.Send(stall, stalled.Record());
    client.Send(Request::Get(server.Url("/text")), quick.Record());

    // Sent second, yet it must finish while the first is still stalled or already timed out; a
    // client that stuck to one request at a time would break its purpose here.
    ASSERT_TRUE(PollUntil(
        client, [&] { return quick.done(); }, 2s));
    EXPECT_TRUE(quick.response->received());
    ASSERT_TRUE(PollUntil(
        client, [&] { return stalled.done(); }, 2s))
        << "the time-out must end the stall";
    EXPECT_EQ(stalled.response->failure, Failure::Timeout) << stalled.response->error;
    EXPECT_FALSE(stalled.response->received());
    EXPECT_TRUE(client.IsIdle());
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    Outcome cancelled, invalid, victim, killer;
    const int slow = client.Send(Request::Get(server.Url("/stall?seconds=0.2")), cancelled.Record());
    const int bad = client.Send(Request::Get("ftp://x/"), invalid.Record());
    EXPECT_EQ(client.OpenCount(), 2);
    // The Poll that follows must not report this one: cancelling removes the stored failure and
    // also its id in the ready list.
    EXPECT_TRUE(client.Cancel(bad)) << "a refused request is open until the next Poll reports it";
    // Gets the slow request going, so the next cancel meets a transfer that curl has begun to work
    // on.
    client.Poll();
    EXPECT_TRUE(client.Cancel(slow));
    EXPECT_FALSE(client.Cancel(slow)) << "already gone";
    EXPECT_FALSE(client.Cancel(12345));
    EXPECT_TRUE(client.IsIdle());

    // A callback may cancel another open request.
    const int victimId = client.Send(Request::Get(server.Url("/stall?seconds=0.2")), victim.Record());
    // Records its own completion before cancelling the other, so the wait below ends even if the
    // cancel fails.
    client.Send(Request::Get(server.Url("/text")), [&](const Response& r) {
        killer.Record()(r);
        EXPECT_TRUE(client.Cancel(victimId));
    });
    ASSERT_TRUE(PollUntil(client, [&] { return killer.done(); }));
    // Well past the moment the cancelled ones would have answered.
    PollUntil(
        client, [] { return false; }, 500ms);
    EXPECT_EQ(cancelled.calls + invalid.calls + victim.calls, 0);
    EXPECT_TRUE(client.IsIdle());
}

TEST_F(HttpClientTest, BodyAndHeadersOverTheirCapAreFailures) {
    constexpr std::size_t cap = 1000;
    // The cap is inclusive: 1000 bytes pass and 1001 fail, whether curl refuses the declared
    // length or OnBody counts the bytes. Headers have their own limit of 256 KiB, which the small
    // body cap does not change.
    const struct {
        std::string path;
        bool fits;
    } cases[] = {
        {"/bytes?length=1&n=1000", true},    {"/bytes?length=1&n=1001", false}, // length declared
        {"/bytes?length=0&n=1000", true},    {"/bytes?length=0&n=1001", false}, // length found while reading
        {"/bytes?length=0&n=500000", false}, {"/headers?n=100", true},
        {"/headers?n=300", false}, // 300 KiB of header lines
    };
    for (const auto& c : cases) {
        Request request = Request::Get(server.Url(c.path));
        request.maxBodyBytes = cap;
        const Response r = Fetch(request);
        if (c.fits) {
            EXPECT_TRUE(r.IsSuccessStatus()) << c.path << ": " << r.error;
        } else {
            EXPECT_EQ(r.failure, Failure::TooLarge) << c.path << ": " << r.error;
            // Bytes accepted before the cap was hit must not be handed out as if they were the
            // whole body.
            EXPECT_TRUE(r.body.empty()) << c.path;
        }
    }
    // Keeps the common ceiling, now 32 MiB, from being lowered under 10 MiB unnoticed.
    EXPECT_GE(Request::MaxBodyBytes, 10u * 1024 * 1024);
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    // Each one is answered only while all four wait at the server together.
    constexpr int count = 4;
    // The counter is shared by the whole process, so the checks below compare with its value at
    // the start.
    const int before = HttpClient::OpenInProcess();
    // Sized up front: the callbacks point at the elements, and a vector that grew would move them.
    std::vector<Outcome> outcomes(count);
    for (Outcome& o : outcomes) client.Send(Request::Get(server.Url("/barrier?name=b&n=4")), o.Record());
    EXPECT_EQ(client.OpenCount(), count);
    // The process counts every client's requests, a cancelled one no longer.
    {
        HttpClient other;
        other.Send(Request::Get(server.Url("/stall?seconds=5")), {});
        const int cancelled = other.Send(Request::Get("ftp://x/"), {});
        // Four from the fixture's client plus two here make 6, as the refused request counts until
        // it is reported. Cancelling it leaves 5, and the end of this client takes the stalled one
        // off, back to 4.
        EXPECT_EQ(HttpClient::OpenInProcess(), before + count + 2);
        other.Cancel(cancelled);
        EXPECT_EQ(HttpClient::OpenInProcess(), before + count + 1);
    }
    EXPECT_EQ(HttpClient::OpenInProcess(), before + count) << "a client that goes closes its requests";
    // Idle means that all four callbacks have run, so the outcomes can be read without checking
    // each for a response.
    ASSERT_TRUE(PollUntil(client, [&] { return client.IsIdle(); }));
    EXPECT_EQ(HttpClient::OpenInProcess(), before);
    for (const Outcome& o : outcomes) {
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.response->status, 200);
        EXPECT_EQ(o.response->body, "together");
    }
}

TEST_F(HttpClientTest, AttachedClientAdvancesWhileTheWorldSteps) {
    using Platform::Engine::World;
    Platform::Engine::Application::SetTargetFrameRate(60);
    World world;
    // The answer takes real time to arrive, so the world's clock has to keep pace with it.
    world.SetClockMode(World::ClockMode::RealTime);
    client.AttachTo(world);

    Outcome first;
    client.Send(Request::Get(server.Url("/text")), first.Record());
    // Nothing here calls Poll directly; the frame handler added by AttachTo is what carries the
    // request to its end.
    ASSERT_TRUE(world.RunUntil([&] { return first.done(); }, 300));
    EXPECT_EQ(first.response->body, "hello, world");

    client.Detach();
    Outcome second;
    client.Send(Request::Get(server.Url("/text")), second.Record());
    world.Run(20);
    EXPECT_FALSE(second.done()) << "a detached client is not polled by the world";
    // Detaching stops only the world's polling. The request stayed open and finishes as soon as
    // the client is polled by hand.
    ASSERT_TRUE(PollUntil(client, [&] { return second.done(); }));
}

TEST_F(HttpClientTest, CallbacksMayThrowOrDestroyTheClient) {
    Platform::Engine::LogCapture log;
    // Held by a pointer so that a callback can destroy it in the middle of its own Poll.
    auto owned = std::make_unique<HttpClient>();
    int later = 0;
    // Refused requests are all reported by the same Poll, in order.
    owned->Send(Request::Get("bad"), [](const Response&) { throw std::runtime_error("callback failed"); });
    owned->Send(Request::Get("bad"), [&](const Response&) { owned.reset(); });
    owned->Send(Request::Get("bad"), [&](const Response&) { ++later; });
    // The first callback throws and is logged, the second destroys the client, and Poll then
    // returns before reaching the third.
    owned->Poll();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 0) << "completions left in that Poll go with the client";
    EXPECT_TRUE(log.Contains("#Http# a request callback threw: callback failed"));
}

TEST(HttpsTest, PeerThatCannotBeVerifiedIsRefused) {
    if (!Platform::Testing::Shell::Succeeds("openssl version")) GTEST_SKIP() << "no openssl tool";
    Platform::Testing::TemporaryFolder folder("http_tls");
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    // The certificate is self-signed but carries the right address as its alternative name, so the
    // refusal comes from the unknown issuer and not from a name mismatch.
    ASSERT_TRUE(Platform::Testing::Shell::Succeeds(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
        " -keyout " +
        key + " -out " + cert));
    // The folder with the key files is declared earlier and therefore outlives the server that was
    // given their paths.
    TestServer server({"--cert", cert, "--key", key});
    ASSERT_TRUE(server.started());
    std::string url = server.Url("/text");
    // Swaps the first four characters, "http", for "https" and keeps the host, port and path.
    url.replace(0, 4, "https");

    HttpClient client;
    Outcome outcome;
    client.Send(Request::Get(url), outcome.Record());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.done(); }));
    EXPECT_EQ(outcome.response->failure, Failure::Tls) << outcome.response->error;
}

} // namespace

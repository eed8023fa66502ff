// The page on loopback over real sockets: who is let in, what is served, and how a route's request waits for the
// main loop. Waits are on the wall clock, bounded; the main loop here is the test's own thread.

#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/View/LoopbackPage.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <memory>
#include <string>

namespace {

using Platform::View::LoopbackPage;
using namespace std::chrono_literals;

// SetUp opens a page with a wait long enough for a test to reply in; a test that needs another
// wait calls Open again, which gives it a new page, port and token. The folder is declared before
// the page, so the page is destroyed first, while its files are still there.
class LoopbackPageTest : public ::testing::Test {
protected:
    // An ASSERT inside Open only returns from Open. This wrapper passes the failure on, so a test
    // body never runs with a null page.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(5000ms)); }

    void Open(std::chrono::milliseconds replyWait) {
        // The old page is gone before the next one starts, so anything still held by reference
        // from it, such as its token, dangles from here on.
        page.reset();
        folder.Write("index.html", "<p>page</p>");
        folder.Write("view.js", "draw();");
        // Really present in the folder, so a 404 for it shows that it is withheld and not just
        // missing.
        folder.Write("secret.txt", "not the page's");
        std::string error;
        page = LoopbackPage::Start({.port = 0, .folder = folder.path(), .replyWait = replyWait}, error);
        ASSERT_NE(page, nullptr) << error;
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(page->port()); }
    // Starts the query itself, so the path must not hold one already. The token is read at the
    // call, so it is that of the page open now.
    std::string WithToken(const std::string& path) const { return path + "?token=" + page->token(); }

    httplib::Result Get(const std::string& path, const std::string& host) {
        httplib::Client client("127.0.0.1", page->port());
        return client.Get(path.c_str(), {{"Host", host}});
    }
    // The post blocks until the page answers, so it runs on its own thread and leaves the test's
    // thread free to act as the main loop. That thread reads the page's port and token, so the
    // page must not be reset before the request has arrived. The path and body are captured by
    // value because they outlive this call.
    std::future<httplib::Result> PostLater(const std::string& path, const std::string& body) {
        return std::async(std::launch::async, [this, path, body] {
            httplib::Client client("127.0.0.1", page->port());
            return client.Post(WithToken(path).c_str(), body, "application/json");
        });
    }

    Platform::Testing::TemporaryFolder folder{"brovan_loopback_page"};
    std::unique_ptr<LoopbackPage> page;
};

TEST_F(LoopbackPageTest, TheAddressCarriesAFreshTokenOfTheSystemsRandomBytes) {
    EXPECT_EQ(page->address(), "http://127.0.0.1:" + std::to_string(page->port()) + "/?token=" + page->token());
    EXPECT_EQ(page->token().size(), 32u);
    // A copy, because Open destroys the page that owns the string.
    const std::string first = page->token();
    ASSERT_NO_FATAL_FAILURE(Open(5000ms));
    EXPECT_NE(page->token(), first) << "each run its own";
}

TEST_F(LoopbackPageTest, ServesOnlyThePagesFilesAndOnlyToTheTokenOnLoopback) {
    struct Case {
        std::string path;
        std::string host;
        int status;
        std::string body;
    };
    const std::string token = "?token=" + page->token();
    std::string wrong = page->token();
    // Changes one character to one that surely differs and keeps the length, so this row fails on
    // the token's value; the row with substr(1) fails on its length, 31 instead of 32.
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    // The refusals come before any look at the path: "/snapshot" without a token gives 403, while
    // an unknown path with the right token gives 404.
    const Case cases[] = {
        {"/" + token, Host(), 200, "<p>page</p>"},
        {"/view.js" + token, Host(), 200, "draw();"},
        {"/", Host(), 403, "refused\n"},
        {"/?token=", Host(), 403, "refused\n"},
        {"/?token=" + wrong, Host(), 403, "refused\n"},
        {"/?token=" + page->token().substr(1), Host(), 403, "refused\n"},
        // Another name for this machine is how a page of another site would reach it (DNS rebinding).
        {"/" + token, "attacker.example:" + std::to_string(page->port()), 403, "refused\n"},
        {"/" + token, "localhost:" + std::to_string(page->port()), 403, "refused\n"},
        {"/" + token, "127.0.0.1", 403, "refused\n"},
        {"/snapshot", Host(), 403, "refused\n"},
        // No path is taken from a request: nothing else in the folder is served.
        {"/secret.txt" + token, Host(), 404, ""},
        {"/index.html" + token, Host(), 404, ""},
        {"/../LoopbackPage.cpp" + token, Host(), 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " from " + c.host);
        const httplib::Result result = Get(c.path, c.host);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        // An empty body in a row means that only the status and headers are compared, as in the
        // 404 rows.
        if (!c.body.empty()) {
            EXPECT_EQ(result->body, c.body);
        }
        // Checked for the refusals and the 404s as well. The token is part of the address, so the
        // browser must not pass it on in a Referer header.
        EXPECT_EQ(result->get_header_value("Referrer-Policy"), "no-referrer");
        EXPECT_EQ(result->get_header_value("Cache-Control"), "no-store");
    }
}

TEST_F(LoopbackPageTest, ARouteWaitsForTheMainLoopWhichRepliesInAnyFrame) {
    auto tap = PostLater("/tap", R"({"x":1,"y":2})");
    // The request comes from another thread, so Take without this wait could find nothing yet. The
    // 10 s are an upper limit, not a pause.
    ASSERT_TRUE(page->WaitForRequest(10s));
    std::vector<LoopbackPage::Exchange> taken = page->Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].request().route, "tap");
    EXPECT_EQ(taken[0].request().body, R"({"x":1,"y":2})");
    EXPECT_TRUE(page->Take().empty()) << "taken once";
    // A later frame replies; a second reply is not sent.
    taken[0].Send({.status = 200, .body = R"({"ui":"shopButton"})"});
    taken[0].Send({.status = 500, .body = "again"});
    const httplib::Result result = tap.get();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"ui":"shopButton"})");
    // The reply above names no content type, so this is the default of Reply.
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
}

TEST_F(LoopbackPageTest, ARequestNobodyAnswersEndsWithServiceUnavailableAndALateReplyGoesNowhere) {
    ASSERT_NO_FATAL_FAILURE(Open(50ms));
    auto back = PostLater("/back", "");
    ASSERT_TRUE(page->WaitForRequest(10s));
    // Nobody takes this request, so get returns once the page's own 50 ms have run out.
    const httplib::Result result = back.get();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 503);
    EXPECT_TRUE(page->Take().empty()) << "the request that gave up is no longer waiting";

    // Closed while a request waits: it is answered, and the main loop's reply afterwards is harmless.
    ASSERT_NO_FATAL_FAILURE(Open(10s));
    auto snapshot = std::async(std::launch::async, [this] { return Get(WithToken("/snapshot"), Host()); });
    // Once the request has arrived, the other thread has finished reading the page's token and
    // port, so the reset below cannot pull them away from it.
    ASSERT_TRUE(page->WaitForRequest(10s));
    std::vector<LoopbackPage::Exchange> taken = page->Take();
    ASSERT_EQ(taken.size(), 1u);
    // The exchange in `taken` shares its state by shared_ptr, so it can still be used after the
    // page is gone.
    page.reset();
    // This reply has the default status 200; if it reached the client, the 503 expected below
    // would not hold.
    taken[0].Send({.body = "{}"});
    const httplib::Result closed = snapshot.get();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->status, 503);
}

} // namespace

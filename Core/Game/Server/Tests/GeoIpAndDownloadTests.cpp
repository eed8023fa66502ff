/*
 * Runs the country lookup and the text downloader against a local HTTP server that can be told to
 * misbehave. The suite shares one server; SetUp resets it, points a new ServerCallsContext at it
 * and adds both components to an object in that context's world. Results arrive through callbacks
 * while frames are stepped, except that a cached country answers within the call. A test therefore
 * starts the work, steps frames with RunUntil or RunFor, and then checks the callbacks, the stored
 * preference, the log or the analytics events.
 */
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Server/CallGeoIp.h"
#include "Core/Game/Server/GenericDownloader.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core;
using namespace Tamsel::Core::Tests;
using namespace std::chrono_literals;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

constexpr const char* Secret = "geoip-test-secret";
// The name under which the server publishes the bundle text it is given.
constexpr const char* BundleName = "gamedata-test.json";

// The local server (with the demo bundle in its bucket), and the lookup and the downloader on an object of a
// world with the server connection's services.
class GeoIpAndDownload : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<LocalGameServer>(Secret, LocalGameServer::DemoBundleText());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so the component pointers that
        // are still null are not used.
        ASSERT_TRUE(server->started()) << "the local game server did not start";
        server->Reset();
        // The lookup shares the fixture's preferences, so a test can plant a cached reply
        // beforehand and read what was stored afterwards.
        context = std::make_unique<ServerCallsContext>(server->baseUrl(), Secret, [this](Platform::DI::DiContainer& c) {
            c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        });
        auto& object = context->world.CreateObject("Lookups");
        geoIp = &object.AddComponent<CallGeoIp>();
        // The lookup gets its services through this explicit call and needs them before Localize;
        // the downloader is used without one.
        context->container.Inject(*geoIp);
        downloader = &object.AddComponent<GenericDownloader>();
    }

    // Looks the country up and steps frames until a callback has run: "ok <country>" or "fail".
    std::string Localize(bool answeredWithinTheCall = false) {
        // Cleared so that the wait below ends on this lookup's answer and not on the one before.
        outcome.reset();
        geoIp->Localize([this](const GeoIpResult& r) { outcome = "ok " + r.geoplugin_countryCode.value_or("null"); },
                        [this] { outcome = "fail"; });
        // Checked before any frame is stepped, which is what proves that the cached reply came
        // synchronously.
        if (answeredWithinTheCall) {
            EXPECT_TRUE(outcome) << "a cached reply answers within the call";
        }
        context->RunUntil([this] { return outcome.has_value(); });
        // "no answer" means that RunUntil hit its limit, which keeps a lost callback distinct from
        // a reported failure.
        return outcome.value_or("no answer");
    }
    // Steps frames until the server has seen the geo-IP request and the lookup has ended.
    void FinishLookup() {
        // Needed after a cached answer: the callback has already run, but the live request goes on
        // and may still write the preference.
        context->RunUntil([this] { return geoIp->IsRunningLookup() == false; });
    }
    std::string Stored() const { return preferences.GetString(CallGeoIp::PreferenceKey, "(none)"); }
    std::size_t GeoIpFailedEvents() const {
        std::size_t n = 0;
        for (const auto* e : context->analytics.EventsOf<Tamsel::Analytics::ErrorEvent>())
            n += e->Name == "GEOIP_FAILED" && e->Message == "Failed to get Geo IP" &&
                 e->Severity == Tamsel::Analytics::ErrorEvent::ESeverity::Error;
        return n;
    }

    static std::unique_ptr<LocalGameServer> server;
    Platform::Testing::TemporaryFolder folder{"brovan-geoip"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    // Declared after the preferences it refers to, so it is destroyed before them. The two
    // component pointers below point into its world and are valid only while it lives.
    std::unique_ptr<ServerCallsContext> context;
    CallGeoIp* geoIp = nullptr;
    GenericDownloader* downloader = nullptr;
    std::optional<std::string> outcome;
};

std::unique_ptr<LocalGameServer> GeoIpAndDownload::server;

TEST_F(GeoIpAndDownload, WithoutACacheTheLiveReplyAnswersAndIsStored) {
    EXPECT_EQ(geoIp->geoData(), nullptr);
    EXPECT_EQ(Localize(), "ok US");
    EXPECT_NE(Stored().find("\"geoplugin_countryCode\""), std::string::npos);
    EXPECT_EQ(geoIp->geoData()->geoplugin_countryCode, "US");
    EXPECT_EQ(GeoIpFailedEvents(), 0u);
}

TEST_F(GeoIpAndDownload, ACachedReplyAnswersAtOnceAndTheFreshOneIsOnlyStored) {
    // The cache says ES and the server answers US, so each check below can tell which of the two
    // replies it sees.
    preferences.SetString(CallGeoIp::PreferenceKey, R"({"geoplugin_countryCode":"ES"})");
    EXPECT_EQ(Localize(true), "ok ES");
    FinishLookup();
    EXPECT_NE(Stored().find("\"US\""), std::string::npos) << "the fresh reply is kept for the next launch";
    EXPECT_EQ(geoIp->geoData()->geoplugin_countryCode, "ES") << "not the country of this launch";

    // A fresh reply that fails after a cached answer reports nothing.
    preferences.SetString(CallGeoIp::PreferenceKey, R"({"geoplugin_countryCode":"ES"})");
    ASSERT_TRUE(server->Fault({{"route", "geoip"}, {"mode", "garbage"}}));
    EXPECT_EQ(Localize(true), "ok ES");
    FinishLookup();
    EXPECT_EQ(GeoIpFailedEvents(), 0u);
    // A failed refresh leaves the earlier cache in place for the next lookup.
    EXPECT_EQ(Stored(), R"({"geoplugin_countryCode":"ES"})");
}

TEST_F(GeoIpAndDownload, CachesThatDoNotReadAreIgnored) {
    for (const char* cached : {"-", "not json", "[1,2]"}) {
        preferences.SetString(CallGeoIp::PreferenceKey, cached);
        EXPECT_EQ(Localize(), "ok US") << cached;
    }
}

TEST_F(GeoIpAndDownload, FailuresAnswerFailAndStoreNothing) {
    const struct {
        const char* mode;
        std::size_t events; // GEOIP_FAILED sent
    } cases[] = {{"http500", 0}, {"drop", 0}, {"garbage", 1}, {"empty", 1}, {"broken_json", 1}};
    for (const auto& c : cases) {
        // Without this a stored reply would answer "ok" and hide the failure.
        preferences.DeleteAll();
        context->analytics.Clear();
        ASSERT_TRUE(server->Fault({{"route", "geoip"}, {"mode", c.mode}}));
        EXPECT_EQ(Localize(), "fail") << c.mode;
        EXPECT_EQ(GeoIpFailedEvents(), c.events) << c.mode;
        EXPECT_EQ(Stored(), "(none)") << c.mode;
        // After a failure geoData() is a record with the default "ND", no longer null as it was
        // before the first lookup.
        EXPECT_EQ(geoIp->geoData()->geoplugin_countryCode, "ND");
    }
}

TEST_F(GeoIpAndDownload, ALookupThatHangsEndsAtItsTimeOut) {
    // The time-out of 0.5 s lies well below the server's delay of 5 and the 3 s bound, so an early
    // "fail" can come only from the time-out. RunUntil's own limit would give "no answer" instead.
    geoIp->timeoutSeconds = 0.5f;
    ASSERT_TRUE(server->Fault({{"route", "geoip"}, {"mode", "hang"}, {"delay", 5}}));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Localize(), "fail");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_F(GeoIpAndDownload, ADownloadHandsOnOnlyTheTextOfA2xxReply) {
    std::optional<std::string> text;
    downloader->DownloadText(
        context->settings.S3URL() + BundleName, 3, 0.0f, [&](const std::string& t) { text = t; },
        [&](int) { text = "failed"; });
    ASSERT_TRUE(context->RunUntil([&] { return text.has_value(); }));
    EXPECT_EQ(text, LocalGameServer::DemoBundleText());
}

TEST_F(GeoIpAndDownload, FailedTriesAreLoggedAndTheLastStatusIsReportedOnce) {
    const struct {
        const char* fault; // null: the file is missing (404)
        int status;
    } cases[] = {{nullptr, 404}, {"http500", 500}, {"drop", 0}};
    for (const auto& c : cases) {
        if (c.fault) {
            // The count equals the number of tries, so every attempt meets the fault and none gets
            // the real file.
            ASSERT_TRUE(server->Fault({{"route", "bucket"}, {"mode", c.fault}, {"count", 3}}));
        }
        const std::string url = context->settings.S3URL() + (c.fault ? BundleName : "missing.json");
        std::vector<int> failures;
        bool ok = false;
        LogCapture capture;
        downloader->DownloadText(
            url, 3, 5.0f, [&](const std::string&) { ok = true; }, [&](int status) { failures.push_back(status); });
        context->RunUntil([&] { return !failures.empty() || ok; });
        EXPECT_FALSE(ok) << url;
        // One callback for three failed tries, with the last status; a dropped connection has no
        // HTTP status and reports 0.
        EXPECT_EQ(failures, std::vector<int>{c.status}) << url;
        // The logged number includes the try that just failed: three tries count down 3, 2, 1 and
        // never reach 0.
        for (int left : {3, 2, 1})
            EXPECT_TRUE(capture.Contains("ERROR DOWNLOADING " + url + " Pending retries: " + std::to_string(left)));
        EXPECT_EQ(capture.Count(LogType::Error), 3u);
    }
}

TEST_F(GeoIpAndDownload, NoTriesCallNothingAndAStoppedDownloadEndsSilently) {
    bool called = false;
    const std::string url = context->settings.S3URL() + BundleName;
    // With zero tries neither callback runs, not even the failure one, so a caller must not wait
    // for an answer.
    downloader->DownloadText(
        url, 0, 0.0f, [&](const std::string&) { called = true; }, [&](int) { called = true; });
    ASSERT_TRUE(server->Fault({{"route", "bucket"}, {"mode", "hang"}, {"delay", 2}}));
    downloader->DownloadText(
        url, 3, 0.0f, [&](const std::string&) { called = true; }, [&](int) { called = true; });
    // Lets the request get under way and hang, so that StopEngine interrupts a running download;
    // the frames after it give a late callback the chance to show up.
    context->RunFor(200ms);
    downloader->StopEngine();
    context->RunFor(300ms);
    EXPECT_FALSE(called);
}

} // namespace

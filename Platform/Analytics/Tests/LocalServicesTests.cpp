/*
 * Tests the local analytics services from the bottom up: the JSON arguments, the log file with its
 * rotation, the impression feed, then the product and attribution services built on them. Most
 * tests work on real files in a temporary folder and read them back, since the text on disk is
 * what matters. Time is controlled by the tests: the log file takes a clock function, and the
 * attribution service's delayed work moves only when a test runs the world.
 */
#include "Platform/Analytics/AdImpressionFeed.h"
#include "Platform/Analytics/CallArgs.h"
#include "Platform/Analytics/IAttributionCallbacks.h"
#include "Platform/Analytics/JsonLinesFile.h"
#include "Platform/Analytics/LocalAttributionService.h"
#include "Platform/Analytics/LocalProductAnalyticsService.h"
#include "Platform/Analytics/ProductAnalyticsServiceSettings.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Platform::Analytics;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// Parses each line on its own, so a torn or malformed line throws and fails the test. A file that
// is missing gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Sets only the network, the one field the feed test looks at.
AdImpression Impression(std::string network) {
    AdImpression impression;
    impression.adNetwork = std::move(network);
    return impression;
}

// Compares the raw text, not parsed JSON, because nlohmann::json sorts object members and would
// hide a wrong order; "z" before "a" checks the order inside nested parameters too.
TEST(CallArgs, WriteMembersInOrderAndNeverASecretOrBrokenText) {
    const std::string args = CallArgs()
                                 .Text("name", "a \"b\"")
                                 .Integer("n", -3)
                                 .Float("price", 4.99f)
                                 .Number("nan", std::nan(""))
                                 .Bool("on", true)
                                 .LengthOf("receipt", "SECRET-RECEIPT")
                                 .Parameters("p", EventParameters{{"z", std::int64_t{1}}, {"a", 0.5}, {"t", "x"}})
                                 .Text("bad", "\xff\xfe ok")
                                 .Json();
    // JSON has no NaN, so null stands in for it. "SECRET-RECEIPT" has 14 characters, and each of
    // the two invalid bytes becomes its own U+FFFD, EF BF BD in UTF-8. The last piece is an
    // ordinary literal because a raw one would not interpret the escapes.
    EXPECT_EQ(args, R"({"name":"a \"b\"","n":-3,"price":4.99,"nan":null,"on":true,"receipt_length":14,)"
                    R"("p":{"z":1,"a":0.5,"t":"x"},"bad":")"
                    "\xEF\xBF\xBD\xEF\xBF\xBD ok\"}");
    EXPECT_EQ(args.find("SECRET"), std::string::npos);
}

TEST(JsonLinesFile, AppendsOneFlushedLinePerCallAndRotatesWhenFull) {
    Platform::Testing::TemporaryFolder folder("analytics_lines");
    const auto path = folder / "analytics" / "product.jsonl";
    std::filesystem::path older = path;
    // Appends to the file name itself, giving product.jsonl.1; the / operator would make a path
    // below it instead.
    older += ".1";
    // Each of these lines has 74 bytes: the third passes 200.
    JsonLinesFile log(
        path, [] { return 1767225600.25; }, 200);
    log.Write({"designEvent", R"({"name":"A"})"});
    // Readable while the log is open: each line is flushed.
    auto lines = Lines(path);
    // The fixed clock's 1767225600.25 seconds are midnight UTC on 1 January 2026 plus a quarter
    // second, hence .250Z.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"t":"2026-01-01T00:00:00.250Z","call":"designEvent",)"
                                              R"("args":{"name":"A"}})"));
    log.Write({"designEvent", R"({"name":"B"})"});
    log.Write({"designEvent", R"({"name":"C"})"});
    // The sizes run 74, 148, 222: the third line is still written to the full file, which is then
    // moved aside at once, so all three lines are in the older file and none at the path.
    EXPECT_FALSE(std::filesystem::exists(path)) << "full: moved aside";
    EXPECT_EQ(Lines(older).size(), 3u);
    // The next write starts a fresh file. Empty argument text must come out as an empty object, or
    // the line would not be valid JSON.
    log.Write({"initialize", ""});
    lines = Lines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["args"], nlohmann::json::object());
}

TEST(JsonLinesFile, AFileThatCannotBeOpenedIsLoggedOnceAndTheCallsDropped) {
    Platform::Testing::TemporaryFolder folder("analytics_lines");
    // A regular file takes the place of the log's parent folder, so the folder cannot be made and
    // opening fails on any platform.
    const auto blocker = folder.Write("analytics", "a file where the folder should be");
    LogCapture log;
    JsonLinesFile lines(blocker / "product.jsonl");
    lines.Write({"designEvent", "{}"});
    lines.Write({"designEvent", "{}"});
    // Two writes but one error: a log that cannot be opened must not flood the app's own log on
    // every call, nor throw.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST(AdImpressionFeed, GivesEachImpressionToTheListenersStillSubscribed) {
    AdImpressionFeed feed;
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference; it gets the real id only
    // when the second listener subscribes, before anything is published.
    int second = 0;
    feed.Subscribe([&](const AdImpression& i) {
        heard.push_back("a " + i.adNetwork);
        feed.Unsubscribe(second);
    });
    second = feed.Subscribe([&](const AdImpression& i) { heard.push_back("b " + i.adNetwork); });
    feed.Publish(Impression("one"));
    feed.Publish(Impression("two"));
    // During "one" the first listener removes the second before its turn, so "b one" must be
    // missing as well. During "two" it unsubscribes the same id again, which must do no harm.
    EXPECT_EQ(heard, (std::vector<std::string>{"a one", "a two"}));
    EXPECT_EQ(feed.ListenerCount(), 1u);
}

TEST(LocalProductAnalyticsService, WritesItsCallsAndTheImpressionsOfItsFeed) {
    Platform::Testing::TemporaryFolder folder("analytics_product");
    AdImpressionFeed feed;
    {
        // The inner block ends the service's life while the feed lives on, so the later Publish
        // finds a listener whose service is gone.
        LocalProductAnalyticsService product(std::make_unique<JsonLinesFile>(folder / "product.jsonl"), {"gems"});
        product.Initialize();
        product.EnableMediationImpressions(feed);
        product.BusinessEvent({"GooglePlay", "EUR", 499, "Pack", "pack_1", "shop", "RECEIPT", "SIGNATURE"});
        feed.Publish({"unit", "rewarded", "net", "instance", "US", 0.0125, "exact"});
    }
    // An impression after the service has gone is not its own.
    feed.Publish({"unit", "rewarded", "net", "instance", "US", 1.0, "exact"});
    const auto lines = Lines(folder / "product.jsonl");
    // Four lines in call order: initialize, enableMediationImpressions, businessEvent, impression.
    // The impression of 1.0 published after the block would have been a fifth.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["args"], nlohmann::json::parse(R"({"resourceCurrencies":{"0":"gems"}})"));
    EXPECT_EQ(lines[2]["args"]["receipt_length"], 7);
    EXPECT_EQ(lines[2]["args"]["signature_length"], 9);
    EXPECT_FALSE(lines[2]["args"].contains("receipt"));
    EXPECT_EQ(lines[3]["call"], "impression");
    EXPECT_EQ(lines[3]["args"]["revenueUsd"], 0.0125);
}

// Loads the real settings file, so a change to the shipped currencies needs the same change here;
// the vector comparison makes their order count too.
TEST(ProductAnalyticsServiceSettings, TheShippedCurrenciesAreTheGameDataResources) {
    std::string error;
    const auto shipped = Platform::Settings::SettingsFile::Load<ProductAnalyticsServiceSettings>(
        "ProductAnalyticsServiceSettings", error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_EQ(shipped->resourceCurrencies,
              (std::vector<std::string>{"money", "gems", "teachertoken", "investigators", "builder"}));
}

// What the attribution service told the app, in order.
struct HeardCallbacks final : IAttributionCallbacks {
    // The prefix records which callback fired, so one list shows both the kind and the order of
    // what was heard.
    void OnConversionDataSuccess(const std::string& data) override { heard.push_back("data " + data); }
    void OnConversionDataFail(const std::string& error) override { heard.push_back("fail " + error); }
    void OnAppOpenAttribution(const std::string& data) override { heard.push_back("open " + data); }
    void OnAppOpenAttributionFailure(const std::string& error) override { heard.push_back("open-fail " + error); }
    std::vector<std::string> heard;
};

// Services made here keep a pointer to `world` and are given `callbacks` by reference. Both are
// fixture members, so they outlive any service a test holds in a local variable. `files` is built
// from `folder` and must stay declared after it.
class LocalAttribution : public ::testing::Test {
protected:
    // Stops short of Start, so that a test can set idDelaySeconds or place files first. The calls
    // go to memory; only the id and conversion data use the disk.
    std::unique_ptr<LocalAttributionService> Service() {
        auto made = std::make_unique<LocalAttributionService>(std::make_unique<RecordedCalls>(), &world, files);
        made->Init("THE-APP-KEY", "com.example.app", callbacks);
        return made;
    }

    Platform::Testing::TemporaryFolder folder{"analytics_attribution"};
    std::filesystem::path files = folder / "attribution";
    Platform::Engine::World world;
    HeardCallbacks callbacks;
};

TEST_F(LocalAttribution, MakesItsIdOnceAndKnowsItAfterTheSetDelay) {
    auto first = Service();
    first->idDelaySeconds = 40.0;
    EXPECT_EQ(first->AttributionId(), "");
    first->Start();
    EXPECT_EQ(first->AttributionId(), "") << "not known before the delay";
    // At 60 frames a second this is 39 of the 40 seconds, still too early; the next 120 frames
    // bring it to 41.
    world.Run(60 * 39);
    EXPECT_EQ(first->AttributionId(), "");
    world.Run(60 * 2);
    const std::string id = first->AttributionId();
    // A UUID in text form has 36 characters: 32 hex digits and 4 hyphens.
    ASSERT_EQ(id.size(), 36u);
    // The file ends in a newline that is not part of the id, so loading has to strip it for the
    // next launch to report an equal id.
    EXPECT_EQ(Platform::Engine::ReadFile(files / "id"), id + "\n");
    // The next launch keeps the id, known at once without a delay.
    first.reset();
    // This service keeps the default delay of 0, so Start alone makes the id known, with no frame
    // run in between.
    auto next = Service();
    next->Start();
    EXPECT_EQ(next->AttributionId(), id);
    EXPECT_TRUE(callbacks.heard.empty()) << "no conversion data without its file";
}

TEST_F(LocalAttribution, ConversionDataIsReadOnlyFromARegularFileOfBoundedSize) {
    // Creating a link or a single folder does not create missing parents, so the service's folder
    // has to exist before the cases run.
    std::filesystem::create_directories(files);
    // The link's target is a small, valid file, so the refusal can only come from the link itself.
    const auto elsewhere = folder.Write("elsewhere.json", R"({"campaign":"x"})");
    struct Case {
        std::string name;
        std::function<void()> place;
        std::string heard; // the start of what the callbacks heard
    };
    const std::vector<Case> cases = {
        {"a regular file", [&] { folder.Write("attribution/conversion.json", R"({"media_source":"ads"})"); },
         R"(data {"media_source":"ads"})"},
        {"a symbolic link", [&] { std::filesystem::create_symlink(elsewhere, files / "conversion.json"); },
         "fail the conversion data"},
        {"a folder", [&] { std::filesystem::create_directory(files / "conversion.json"); }, "fail the conversion data"},
        {"too large",
         [&] {
             // One byte over the limit, 65537, pins the bound exactly: 65536 would still be
             // accepted.
             folder.Write("attribution/conversion.json",
                          std::string(LocalAttributionService::MaxConversionBytes + 1, ' '));
         },
         "fail the conversion data"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, be it file, link or folder. A link is removed
        // without touching its target, and on the first pass nothing being there is not an error.
        std::filesystem::remove_all(files / "conversion.json");
        c.place();
        callbacks.heard.clear();
        LogCapture log;
        // A new service for each case, because the data is delivered once after Start. It is
        // destroyed at the end of the pass, before the next case changes the file.
        auto service = Service();
        service->Start();
        EXPECT_TRUE(callbacks.heard.empty()) << c.name << ": not before the next frame";
        world.Step();
        ASSERT_EQ(callbacks.heard.size(), 1u) << c.name;
        // Searching back from position 0 can match only at the start, so this checks the prefix
        // and leaves the rest of the failure message free.
        EXPECT_EQ(callbacks.heard[0].rfind(c.heard, 0), 0u) << c.name << ": " << callbacks.heard[0];
        EXPECT_EQ(log.Count(LogType::Error), c.heard.starts_with("fail") ? 1u : 0u) << c.name;
    }
}

TEST_F(LocalAttribution, TheAppKeyIsNeverWrittenToTheLog) {
    const auto log = folder / "attribution.jsonl";
    {
        LocalAttributionService service(std::make_unique<JsonLinesFile>(log), &world, files);
        service.Init("THE-APP-KEY", "com.example.app", callbacks);
        service.Start();
    }
    // A missing log reads as empty text, which would satisfy the search for the key by itself;
    // expecting "appKeySet" first proves that Init was really logged.
    const auto text = Platform::Engine::ReadFile(log).value_or("");
    EXPECT_NE(text.find(R"("appKeySet":true)"), std::string::npos);
    EXPECT_EQ(text.find("THE-APP-KEY"), std::string::npos);
}

} // namespace

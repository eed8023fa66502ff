/*
 * Checks the A/B switches through their static functions, whose values live in one process-wide
 * record. Tests fill that record by binding settings, by passing a recorded remote configuration
 * to OnRemoteConfigLoaded, or by running the installer with a container that delivers a file. The
 * getters then show the result, and a log capture shows whether a fallback was reported. The last
 * test is about reading settings texts and works without the record.
 */
#include "Core/Game/Analytics/RemoteConfiguration/LocalRemoteConfiguration.h"
#include "Core/Game/Analytics/RemoteConfiguration/RecordingRemoteConfiguration.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Session/Runtime/Primary/TestABUtilsInstaller.h"
#include "Modules/Session/Runtime/Primary/TestABUtilsSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Tamsel::Analytics::IRemoteConfiguration;
using Tamsel::Analytics::RecordingRemoteConfiguration;
using Tamsel::Brovan::Session::TestABUtils;
using Tamsel::Brovan::Session::TestABUtilsInstaller;
using Tamsel::Brovan::Session::TestABUtilsSettings;

// The switches are one record for the process: every test starts from the settings' defaults.
class TestABUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { TestABUtils::BindSettings(TestABUtilsSettings{}); }
    // Bound again afterwards, so that a test outside this fixture does not start with values left
    // by one inside it.
    void TearDown() override { TestABUtils::BindSettings(TestABUtilsSettings{}); }

    // Replaces the season list and puts the other four switches back to their defaults.
    // BindSettings copies the texts into the record, so the local settings may go out of scope.
    static void With(std::string season) {
        TestABUtilsSettings settings;
        settings.season = std::move(season);
        TestABUtils::BindSettings(settings);
    }
};

TEST_F(TestABUtilsTest, VariantsCompareInUpperCaseWithAAsTheControlGroup) {
    struct Case {
        const char* variant;
        bool active;
        const char* postSeasonPack;
    };
    // Case is ignored but blanks are not: "a" is the control group, while " A" and the empty text
    // are active. Only C, in either case, selects the pack ending in "_b"; the other active
    // variants share the control group's id.
    const Case cases[] = {
        {"A", false, "post_season_pack"},  {"a", false, "post_season_pack"},  {"B", true, "post_season_pack"},
        {"c", true, "post_season_pack_b"}, {"C", true, "post_season_pack_b"}, {"", true, "post_season_pack"},
        {" A", true, "post_season_pack"},
    };
    for (const Case& c : cases) {
        TestABUtilsSettings settings;
        // One text goes into all three switches, because they share the same comparison and must
        // agree on each row.
        settings.builderux = settings.post = settings.skip = c.variant;
        TestABUtils::BindSettings(settings);
        EXPECT_EQ(TestABUtils::IsSendToBuilderStoreActive(), c.active) << '"' << c.variant << '"';
        EXPECT_EQ(TestABUtils::IsPostSeasonActive(), c.active) << '"' << c.variant << '"';
        EXPECT_EQ(TestABUtils::MustShowAdsToSkipBuildtime(), c.active) << '"' << c.variant << '"';
        EXPECT_EQ(TestABUtils::PostSeasonInappId(), c.postSeasonPack) << '"' << c.variant << '"';
    }
}

TEST_F(TestABUtilsTest, SeasonListsGiveDurationsAndRequiredDaysByPosition) {
    struct Case {
        const char* season;
        const char* seasonId;
        int duration;
        int requiredDays;
    };
    // In "10,14,2,5" SEASON_00 takes its duration from element 0 and its required days from
    // element 2, SEASON_01 from elements 1 and 3. Blanks around a number are trimmed, and the 99
    // in fifth place is not reached.
    const Case cases[] = {
        {"10,14,2,5", "SEASON_00", 10, 2},     {"10,14,2,5", "SEASON_01", 14, 5},    {"10,14,2,5", "SEASON_02", 10, 10},
        {" 10 , 14 ,2,5", "SEASON_01", 14, 5}, {"10,14,2,5,99", "SEASON_01", 14, 5},
    };
    for (const Case& c : cases) {
        With(c.season);
        // Opened after the list is bound, once for each row, so that a counted error belongs to
        // this row's two questions.
        LogCapture log;
        EXPECT_EQ(TestABUtils::GetSeasonDuration(c.seasonId), c.duration) << c.season << " " << c.seasonId;
        EXPECT_EQ(TestABUtils::GetSeasonRequiredDaysPlayed(c.seasonId), c.requiredDays)
            << c.season << " " << c.seasonId;
        EXPECT_EQ(log.Count(LogType::Error), 0u) << c.season;
    }
}

TEST_F(TestABUtilsTest, AWrongSeasonElementGivesSevenDaysAndThreeRequiredWithAnErrorEachTime) {
    struct Case {
        const char* season;
        const char* seasonId;
        int duration;     // -1: the default, with its error
        int requiredDays; // -1: the default, with its error
    };
    // "0,-2,,2.5" fails differently at each position: 0 and -2 are not above 0, the third element
    // is empty and 2.5 is no whole number. "10,14" still gives SEASON_00 its duration, because the
    // elements are judged one at a time and not as a list. "10,x,3,3" logs nothing for SEASON_02,
    // as the walk ends before the x.
    const Case cases[] = {
        {"garbage", "SEASON_00", -1, -1},   {"garbage", "SEASON_01", -1, -1},
        {"", "SEASON_05", -1, -1},          {"10,14", "SEASON_00", 10, -1}, // too short for the required days
        {"10", "SEASON_01", -1, -1},        {"0,-2,,2.5", "SEASON_00", -1, -1},
        {"0,-2,,2.5", "SEASON_01", -1, -1}, {"10,x,3,3", "SEASON_02", 10, 10},
    };
    for (const Case& c : cases) {
        With(c.season);
        LogCapture log;
        const int duration = TestABUtils::GetSeasonDuration(c.seasonId);
        EXPECT_EQ(duration, c.duration < 0 ? 7 : c.duration) << c.season << " " << c.seasonId;
        // Compared with the expectation both ways: the error must appear with a default and must
        // be absent otherwise. The value alone would not tell, since a list may hold a 7 of its
        // own.
        EXPECT_EQ(log.Contains("Wrong Season Duration in Test AB", LogType::Error), c.duration < 0) << c.season;
        // Emptied so that the next check sees just what the required-days question logs.
        log.Clear();
        const int required = TestABUtils::GetSeasonRequiredDaysPlayed(c.seasonId);
        EXPECT_EQ(required, c.requiredDays < 0 ? 3 : c.requiredDays) << c.season << " " << c.seasonId;
        EXPECT_EQ(log.Contains("Wrong Season Required Days in Test AB", LogType::Error), c.requiredDays < 0)
            << c.season;
    }
}

TEST_F(TestABUtilsTest, TheRemoteConfigurationReplacesEachKeyItHasAndLogsWhatArrived) {
    RecordingRemoteConfiguration remote;
    // The arguments are the values, the test id and the variant id. No listener is attached in
    // this test, so the record changes at the explicit call below.
    remote.Apply({{"sales_ses", "5"}, {"season", "10,14,2,5"}, {"post", "c"}}, "season_test", "B");
    LogCapture log;
    TestABUtils::OnRemoteConfigLoaded(remote);

    // The logged text lists the keys alphabetically, not in the order they were applied.
    EXPECT_TRUE(log.Contains(R"(#TestAB# Remote config data: {"post":"c","sales_ses":"5","season":"10,14,2,5"})"));
    EXPECT_TRUE(log.Contains("#TestAB# TestAB Id: season_test"));
    EXPECT_TRUE(log.Contains("#TestAB# TestAB Variant Id: B"));
    // Pins both the order of the reads and their defaults. The defaults are what keeps a missing
    // key unchanged: builderux and skip are asked with "A" and stay at "A". Adding a switch or
    // moving a read means changing this list.
    EXPECT_EQ(remote.Questions(),
              (std::vector<RecordingRemoteConfiguration::Question>{
                  {"sales_ses", "3"}, {"builderux", "A"}, {"season", "7,7,3,3"}, {"post", "A"}, {"skip", "A"}}))
        << "each key in order, the current value as the default";
    EXPECT_EQ(TestABUtils::MinSessionToShowSales(), 5);
    EXPECT_EQ(TestABUtils::GetSeasonDuration("SEASON_01"), 14);
    EXPECT_EQ(TestABUtils::PostSeasonInappId(), "post_season_pack_b");
    EXPECT_FALSE(TestABUtils::IsSendToBuilderStoreActive()) << "a key the configuration lacks keeps its value";
    EXPECT_FALSE(TestABUtils::MustShowAdsToSkipBuildtime());
}

TEST_F(TestABUtilsTest, ABadSalesSessionsValueKeepsTheCurrentOneAndTheLaterKeysAreStillRead) {
    struct Case {
        const char* sales;
        int expected; // -1: kept (3), with an error
    };
    // The number must fill the text: "2.5" and "4 sessions" begin with one but have something left
    // over, and "99999999999" is outside the 32-bit range. Blanks around the number and a plus
    // sign are dropped before parsing. "0" is a value like any other and replaces the 3.
    const Case cases[] = {{"2.5", -1},         {"", -1},   {"three", -1}, {"4 sessions", -1},
                          {"99999999999", -1}, {" 4 ", 4}, {"+4", 4},     {"0", 0}};
    for (const Case& c : cases) {
        // Without this a row would start from the values loaded by the row before, and "kept"
        // would no longer mean 3.
        TestABUtils::BindSettings(TestABUtilsSettings{});
        RecordingRemoteConfiguration remote;
        // The four later keys all differ from their defaults, so the checks below fail if a bad
        // sales_ses ends the reading early.
        remote.Apply({{"sales_ses", c.sales}, {"builderux", "B"}, {"season", "9,9,1,1"}, {"post", "B"}, {"skip", "B"}});
        LogCapture log;
        TestABUtils::OnRemoteConfigLoaded(remote);

        EXPECT_EQ(TestABUtils::MinSessionToShowSales(), c.expected < 0 ? 3 : c.expected) << '"' << c.sales << '"';
        EXPECT_EQ(log.Contains("#TestAB# Remote value of sales_ses is not a whole number", LogType::Error),
                  c.expected < 0)
            << '"' << c.sales << '"';
        EXPECT_TRUE(TestABUtils::IsSendToBuilderStoreActive()) << '"' << c.sales << '"';
        EXPECT_EQ(TestABUtils::GetSeasonDuration("SEASON_00"), 9) << '"' << c.sales << '"';
        EXPECT_TRUE(TestABUtils::IsPostSeasonActive()) << '"' << c.sales << '"';
        EXPECT_TRUE(TestABUtils::MustShowAdsToSkipBuildtime()) << '"' << c.sales << '"';
    }
}

TEST_F(TestABUtilsTest, TheInstallerAppliesTheSettingsAndFollowsEveryUpdateOfTheRemoteConfiguration) {
    Platform::Testing::TemporaryFolder folder{"testab"};
    // Here sales_ses is a JSON number, not a text, and skip is absent, so one file covers the
    // conversion and a missing key.
    folder.Write("remote_config.json",
                 R"({"testId": "t1", "variantId": "C", "values": {"post": "C", "sales_ses": 1}})");
    Platform::DI::DiContainer container;
    // Both interfaces lead to one instance, so container.Initialize() reaches the same object that
    // the installer put its listener on.
    container.Bind<IRemoteConfiguration, Platform::DI::IInitializable>()
        .To<Tamsel::Analytics::LocalRemoteConfiguration>()
        .FromMethod([&](Platform::DI::DiContainer&) {
            return std::make_unique<Tamsel::Analytics::LocalRemoteConfiguration>(folder / "remote_config.json");
        })
        .AsSingle();
    // 6 and "B" differ from the defaults 3 and "A", so seeing them later shows that these settings
    // were bound.
    TestABUtilsSettings settings;
    settings.sales_ses = 6;
    settings.skip = "B";

    LogCapture log;
    // The installer resolves the remote configuration at once, so its binding has to be in the
    // container by now, although Build has not run.
    TestABUtilsInstaller(settings).InstallBindings(container);
    EXPECT_TRUE(log.Contains("#TestAB# Subscribe to remote config", LogType::Log));
    EXPECT_EQ(TestABUtils::MinSessionToShowSales(), 6) << "the settings apply until the remote values arrive";
    EXPECT_TRUE(TestABUtils::MustShowAdsToSkipBuildtime());
    // The file says C for post, so an inactive post-season shows that it has not been delivered
    // yet.
    EXPECT_FALSE(TestABUtils::IsPostSeasonActive());

    container.Build();
    container.Initialize(); // the local form delivers its file now
    EXPECT_EQ(TestABUtils::MinSessionToShowSales(), 1);
    EXPECT_EQ(TestABUtils::PostSeasonInappId(), "post_season_pack_b");
    EXPECT_TRUE(TestABUtils::MustShowAdsToSkipBuildtime()) << "not in the file: the settings' value stays";

    // The cast is valid because the binding above creates exactly this type; it is needed to call
    // Apply on the concrete class.
    auto& remote = static_cast<Tamsel::Analytics::LocalRemoteConfiguration&>(container.Resolve<IRemoteConfiguration>());
    // A second update shows that the listener stays attached. It has no sales_ses, and the 1 from
    // the first update stays, not the 6 from the settings, because the current value is the
    // default. The lower-case "a" switches skip off just as "A" would.
    remote.Apply({{"post", "A"}, {"skip", "a"}});
    EXPECT_FALSE(TestABUtils::IsPostSeasonActive());
    EXPECT_FALSE(TestABUtils::MustShowAdsToSkipBuildtime());
    EXPECT_EQ(TestABUtils::MinSessionToShowSales(), 1);
    container.Dispose();
}

TEST(TestABUtilsSettingsFile, TheShippedFileReadsAndBadValuesAreRefusedWithTheKey) {
    std::string error;
    auto shipped = Platform::Settings::SettingsFile::Load<TestABUtilsSettings>("TestABUtilsSettings", error);
    // An assertion that ends the test, because the lines below dereference shipped.
    ASSERT_TRUE(shipped) << error;
    // These equal the struct's own defaults; a change to the shipped file has to be repeated here.
    EXPECT_EQ(shipped->sales_ses, 3);
    EXPECT_EQ(shipped->season, "7,7,3,3");
    EXPECT_EQ(shipped->post, "A");

    struct Case {
        const char* text;
        const char* error;
    };
    // A null error means that the text must be refused with some message, whose wording is left
    // open: a quoted number for sales_ses and the unknown key "seasons". "7,0,3,3" has its four
    // elements and is still refused, because 0 is not above 0.
    const Case cases[] = {
        {R"({"sales_ses": -1})", "T: sales_ses: must be at least 0, got -1"},
        {R"({"sales_ses": "3"})", nullptr},
        {R"({"season": "7,7,3"})", "T: season: expected 4 whole numbers above 0 separated by commas, got \"7,7,3\""},
        {R"({"season": "7,0,3,3"})",
         "T: season: expected 4 whole numbers above 0 separated by commas, got \"7,0,3,3\""},
        {R"({"seasons": "7,7,3,3"})", nullptr},
    };
    for (const Case& c : cases) {
        // New for each row, so a message from the row before cannot satisfy the check that the
        // refusal is not empty.
        std::string refusal;
        EXPECT_FALSE(Platform::Settings::SettingsFile::Parse<TestABUtilsSettings>(c.text, "T", refusal)) << c.text;
        if (c.error) {
            EXPECT_EQ(refusal, c.error);
        }
        EXPECT_FALSE(refusal.empty()) << c.text;
    }
}

} // namespace

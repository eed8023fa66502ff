/*
 * Feeds game data texts to a static model and checks its lookups, its merging and its refusal of
 * texts that do not read. Apply goes through SetAndSave, while one test fills the model as a
 * member of a larger reply. Rows that are read replace or join those held, and a refused text
 * changes neither the tables nor the cached bundle. The test services record analytics events and
 * preferences, which is where missing-row reports and the cache can be seen.
 */
#include "BaseGame/Model/Game/GameStaticModel.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Tamsel::Analytics::ErrorEvent;
using Tamsel::Game::GameStaticModel;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// gems and vip_gems are both premium, while teachertoken comes first and is not. The tests of the
// premium resource id depend on this order.
constexpr const char* FirstBundle = R"({"gameData":{
    "crcList":{"a":"1"},
    "resources":{"teachertoken":{"id":"teachertoken"},"gems":{"id":"gems","premium":true},
                 "vip_gems":{"id":"vip_gems","premium":true}},
    "inApps":{"pack_1":{"id":"pack_1","amount1":5}},
    "config":{"config":{"max_daily_video_ads":4}}}})";

class GameStaticModelTest : public ::testing::Test {
protected:
    // The MD5 is computed from the same text, so the two agree even for a malformed text and a
    // refusal comes from the content.
    bool Apply(const std::string& text) { return model.SetAndSave("gamedata.json", services.signer.Md5(text), text); }

    // Declared before the model, which is constructed from these services.
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    GameStaticModel model{services.Services()};
};

TEST_F(GameStaticModelTest, AMissingFrameworkRowIsReportedAsCriticalAndGivesNull) {
    // A lookup returns true when it gets the empty answer: an empty string for a crc, null for the
    // rest. The name beside it is the type expected in the report.
    const std::pair<const char*, std::function<bool()>> lookups[] = {
        {"Crc", [this] { return model.GetCrc("x").empty(); }},
        {"InApp", [this] { return !model.GetInApp("x"); }},
        {"InGame", [this] { return !model.GetInGame("x"); }},
        {"Resource", [this] { return !model.GetResource("x"); }},
        {"Character", [this] { return !model.GetCharacter("x"); }},
        {"Item", [this] { return !model.GetItem("x"); }},
        {"Building", [this] { return !model.GetBuilding("x"); }},
        {"Inventory", [this] { return !model.GetInventory("x"); }},
        {"Spin", [this] { return !model.GetGachaSpin("x"); }},
        {"Bundle", [this] { return !model.GetBundleModel("x"); }},
        {"Arena", [this] { return !model.GetArena("x"); }},
        {"QuestGroup", [this] { return !model.GetQuestGroup("x"); }},
        {"Quest", [this] { return !model.GetQuest("x"); }},
        {"Chest", [this] { return !model.GetChest("x"); }},
    };
    LogCapture log;
    for (const auto& [type, lookup] : lookups) {
        // Drops the reports of earlier lookups, so that the count of 1 below belongs to this
        // lookup alone.
        services.analytics.Clear();
        EXPECT_TRUE(lookup()) << type;
        auto events = services.analytics.EventsOf<ErrorEvent>();
        ASSERT_EQ(events.size(), 1u) << type;
        EXPECT_EQ(events[0]->Name, "MISSING_STATIC");
        EXPECT_EQ(events[0]->Severity, ErrorEvent::ESeverity::Critical);
        // For the first entry this gives "Missing static of type Crc with id x", expected in both
        // the event and the log.
        const std::string message = std::string("Missing static of type ") + type + " with id x";
        EXPECT_EQ(events[0]->Message, message);
        EXPECT_TRUE(log.Contains(message, LogType::Error)) << type;
    }

    services.analytics.Clear();
    // The configuration is looked up as a row with the fixed id config, so its absence is reported
    // like that of other rows.
    EXPECT_EQ(model.GetConfiguration(), nullptr);
    ASSERT_EQ(services.analytics.Events().size(), 1u);
    EXPECT_EQ(services.analytics.EventsOf<ErrorEvent>()[0]->Message,
              "Missing static of type Configuration with id config");

    services.analytics.Clear();
    EXPECT_TRUE(model.GetLeveling().empty());
    EXPECT_TRUE(services.analytics.Events().empty()) << "the leveling table is read whole, without a report";
}

TEST_F(GameStaticModelTest, AppliedRowsAreFoundByIdInTheOrderOfTheText) {
    ASSERT_TRUE(Apply(FirstBundle));
    // The order is that of the text; sorted ids would have put gems first.
    EXPECT_EQ(model.Resources(), (std::vector<std::string>{"teachertoken", "gems", "vip_gems"}));
    EXPECT_EQ(model.GetCrc("a"), "1");
    EXPECT_EQ(model.GetInApp("pack_1")->amount1, 5);
    EXPECT_EQ(model.GetConfiguration()->max_daily_video_ads, 4);
    EXPECT_EQ(model.GetPremiumResourceId(), "gems") << "the first premium row in sheet order";
    ASSERT_EQ(model.GetResourcesArray().size(), 3u);
    EXPECT_EQ(model.GetResourcesArray()[2]->id, "vip_gems");
    EXPECT_TRUE(services.analytics.Events().empty());
}

TEST_F(GameStaticModelTest, LaterGameDataAddsAndReplacesRowsAndKeepsThoseItLacks) {
    ASSERT_TRUE(Apply(FirstBundle));
    auto oldGems = model.GetResource("gems");
    ASSERT_TRUE(Apply(R"({"gameData":{"resources":{"gems":{"id":"gems"},"energy":{"id":"energy"}},"inApps":null}})"));

    // gems keeps its second place although its row was replaced, and the new energy goes to the
    // end.
    EXPECT_EQ(model.Resources(), (std::vector<std::string>{"teachertoken", "gems", "vip_gems", "energy"}));
    auto newGems = model.GetResource("gems");
    EXPECT_NE(newGems, oldGems) << "each row read is a new object";
    // The second text does not give premium, so the new row has false; nothing is carried over
    // from the old row.
    EXPECT_FALSE(newGems->premium);
    EXPECT_TRUE(oldGems->premium) << "a row someone holds stays alive as it was";
    EXPECT_NE(model.GetInApp("pack_1"), nullptr) << "a null sheet leaves the sheet as it is";
    // gems is no longer premium, so the search passes it and finds vip_gems.
    EXPECT_EQ(model.GetPremiumResourceId(), "vip_gems");
}

TEST_F(GameStaticModelTest, ATextThatDoesNotReadWholeIsRefusedAndTheModelStaysAsItWas) {
    ASSERT_TRUE(Apply(FirstBundle));
    // The last two texts put a readable pack_2 before the value that fails. They would expose a
    // model that applies rows while still reading.
    const std::string refused[] = {
        std::string(FirstBundle).substr(0, 120), // truncated
        "[]",
        "\"gameData\"",
        "{}",
        R"({"gameData":null})",
        R"({"gameData":[1]})", // not an object holding one
        R"({"gameData":{"inApps":{"pack_2":{"id":"pack_2"}},"resources":{"gems":{"premium":"yes"}}}})",
        R"({"gameData":{"inApps":{"pack_2":{"id":"pack_2"}},"config":{"config":{"max_daily_video_ads":1e12}}}})",
    };
    for (const std::string& text : refused) {
        // A new capture for each text, so that the message of an earlier refusal cannot satisfy
        // the check.
        LogCapture log;
        EXPECT_FALSE(Apply(text)) << text;
        EXPECT_TRUE(log.Contains("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. ", LogType::Error))
            << text;
        // pack_2 must not appear, and the older rows must keep their values: a text is applied
        // whole or not at all.
        EXPECT_EQ(model.InApps(), std::vector<std::string>{"pack_1"}) << text;
        EXPECT_TRUE(model.GetResource("gems")->premium) << text;
        EXPECT_EQ(model.GetConfiguration()->max_daily_video_ads, 4) << text;
    }
    EXPECT_EQ(services.preferences->GetString("gdf"), FirstBundle) << "the cache keeps the last bundle applied";
}

// Other members of the text, and row fields no row declares, are passed over.
TEST_F(GameStaticModelTest, OnlyTheGameDataOfATextReachesTheModel) {
    ASSERT_TRUE(
        Apply(R"({"session":"taken","result":2,"gameData":{"resources":{"gems":{"id":"gems","colour":"red"}}}})"));
    EXPECT_EQ(model.Resources(), std::vector<std::string>{"gems"});
}

TEST_F(GameStaticModelTest, AReplysGameDataFillsTheModelInPlace) {
    // A reply that points at an existing model instead of holding one. Both accessors return the
    // model itself, so reading gameData writes straight into its tables.
    struct RefreshReply {
        int result = 0;
        GameStaticModel* gameData = nullptr;
        static void Describe(Tamsel::Json::Members<RefreshReply>& m) {
            m("result", &RefreshReply::result);
            m.Property(
                "gameData", [](const RefreshReply& r) -> const GameStaticModel& { return *r.gameData; },
                [](RefreshReply& r) -> GameStaticModel& { return *r.gameData; });
        }
    };
    ASSERT_TRUE(Apply(FirstBundle));
    // The pointer must be set before the read, because the accessors dereference it.
    RefreshReply reply{0, &model};
    auto status = services.json.json.PopulateObject(
        R"({"result":1,"gameData":{"resources":{"energy":{"id":"energy"}},"quests":{"q":{"id":"q"}}}})", reply);
    ASSERT_TRUE(status) << status.Error().ToString();
    EXPECT_EQ(reply.result, 1);
    // energy joins the three rows of the first bundle, so a reply merges in the same way as a text
    // given to SetAndSave.
    EXPECT_EQ(model.Resources(), (std::vector<std::string>{"teachertoken", "gems", "vip_gems", "energy"}));
    EXPECT_EQ(model.GetQuest("q")->id, "q");
}

TEST_F(GameStaticModelTest, SettersStoreRowsAndClearEmptiesTheFrameworkTables) {
    auto row = std::make_shared<Tamsel::Core::Game::Base::Model::InAppStaticModel>();
    row->id = "manual";
    // The setter stores this very pointer, as the comparison below shows, not a copy of the row.
    model.SetInApp("manual", row);
    model.SetCrc("c", "9");
    EXPECT_EQ(model.GetInApp("manual"), row);
    // The first 22 characters cover the key and the start of the id, so the check does not depend
    // on the fields that follow.
    EXPECT_EQ(model.GetSerializedInAppData().substr(0, 22), R"({"manual":{"id":"manua)");
    model.SetLocalUserId("index10001");
    model.Clear();
    EXPECT_TRUE(model.InApps().empty());
    EXPECT_TRUE(model.Crcs().empty());
    // Clear empties the tables but keeps the user id.
    EXPECT_EQ(model.LocalUserId(), "index10001");
}

} // namespace

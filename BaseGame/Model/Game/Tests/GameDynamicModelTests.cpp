/*
 * Reads JSON replies into a model and checks what a later reply does to the data already held.
 * Quests and characters are merged: a record in both replies is updated as the same object, and
 * one the reply leaves out stays. The sales maps and the inbox are replaced instead. The fixture
 * gives a test its own JSON system and new model, and Read applies one reply to it, so the order
 * of the Read calls matters.
 */
#include "BaseGame/Model/Game/GameDynamicModel.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Game::Base::Model;
using Tamsel::Game::GameDynamicModel;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

class GameDynamicModelTest : public ::testing::Test {
protected:
    // A failed ASSERT_TRUE returns from Read alone; the calling test goes on, with the failure and
    // the JSON error recorded.
    void Read(const std::string& dynamicData) {
        auto status = system.json.PopulateObject(dynamicData, model);
        ASSERT_TRUE(status) << status.Error().ToString();
    }

    // Declared before the model, whose initialiser takes system.json: members are constructed in
    // order of declaration.
    Tamsel::Json::Testing::JsonTestSystem system;
    GameDynamicModel model{system.json};
};

TEST_F(GameDynamicModelTest, ANewModelHoldsOnlyTheEmptyMainCharacter) {
    ASSERT_NE(model.GetMainCharacter(), nullptr);
    EXPECT_EQ(model.GetMainCharacter()->id, "");
    EXPECT_TRUE(model.Characters().empty());
    // The main character is counted although the list leaves it out: 0 listed + 1 main = 1.
    EXPECT_EQ(model.GetCharacterCount(), 1);
    EXPECT_EQ(model.GetPlayer("index10001"), nullptr);
    // A level without a progress entry answers -1.
    EXPECT_EQ(model.GetProgressLevel("OFFICE_01"), -1);
    EXPECT_EQ(model.GetInbox(), nullptr);
}

TEST_F(GameDynamicModelTest, MergedMapsUpdateHeldRecordsInPlaceAndNeverLoseOne) {
    Read(R"({"quests":{"q1":{"id":"q1"},"q2":{"id":"q2"}},
             "characters":{"MAIN_PLAYER":{"id":"MAIN_PLAYER-index10001","templateId":"MAIN_PLAYER"},
                           "c1":{"id":"c1","templateId":"LAWYER"}}})");
    auto q1 = model.GetQuest("q1");
    auto main = model.GetMainCharacter();
    // This reply updates q1, adds q3 and does not mention q2; its nulls must leave the characters
    // and the progress alone.
    Read(R"({"quests":{"q1":{"id":"q1-renamed"},"q3":{"id":"q3"}},"characters":null,"progress":null})");

    EXPECT_EQ(model.Quests(), (std::vector<std::string>{"q1", "q2", "q3"}));
    EXPECT_EQ(model.GetQuest("q1"), q1) << "the same object, updated";
    EXPECT_EQ(q1->id, "q1-renamed");
    EXPECT_EQ(model.GetMainCharacter(), main);
    EXPECT_EQ(main->id, "MAIN_PLAYER-index10001");
    // The MAIN_PLAYER entry went to the main character and is not listed, so the list holds c1 and
    // the count is 1 + 1 = 2.
    EXPECT_EQ(model.Characters(), std::vector<std::string>{"c1"});
    EXPECT_EQ(model.GetCharacterCount(), 2);
}

TEST_F(GameDynamicModelTest, SalesAndIncrementalSalesAreReplacedWholeByEachReplyThatCarriesThem) {
    Read(R"({"sales":{"s1":{"id":"s1"},"s2":{"id":"s2"}},"incrementalSales":{"i1":{"id":"i1"}}})");
    Read(R"({"sales":{"s3":{"id":"s3","in_app":"pack_1","start_time":10,"end_time":20}},"incrementalSales":null})");
    // s1 and s2 are gone, where a merged map would have kept them beside s3.
    EXPECT_EQ(model.Sales(), std::vector<std::string>{"s3"});
    EXPECT_EQ(model.GetSale("s3")->end_time, 20);
    EXPECT_EQ(model.IncrementalSales(), std::vector<std::string>{"i1"}) << "a null leaves the map as it was";
}

TEST_F(GameDynamicModelTest, MainPlayerFillsTheMainCharacterAndNothingElse) {
    auto main = model.GetMainCharacter();
    Read(R"({"main_player":{"id":"MAIN_PLAYER-index10001","templateId":"MAIN_PLAYER"},"main_player_id":null})");
    // The unchanged pointer shows that main_player was written into the existing object, so
    // holders of it see the new fields.
    EXPECT_EQ(model.GetMainCharacter(), main);
    EXPECT_EQ(main->templateId, "MAIN_PLAYER");
    EXPECT_EQ(model.GetCharacterCount(), 1);
    // The null main_player_id in the reply has not blanked the id.
    EXPECT_EQ(model.mainPlayerId(), "MAIN_PLAYER");

    // After Clear the main character is gone; a reply's main player makes a new one under the id.
    model.Clear();
    EXPECT_EQ(model.GetMainCharacter(), nullptr);
    Read(R"({"main_player":{"templateId":"MAIN_PLAYER"}})");
    ASSERT_NE(model.GetMainCharacter(), nullptr);
    EXPECT_EQ(model.GetMainCharacter()->templateId, "MAIN_PLAYER");
}

TEST_F(GameDynamicModelTest, TheInboxAndFriendListsAreNewObjectsFromEachReply) {
    Read(R"({"inbox":{}})");
    auto first = model.GetInbox();
    ASSERT_NE(first, nullptr);
    Read(R"({"inbox":{},"friends":{}})");
    // Even an empty inbox object makes a new inbox, so a pointer taken after an earlier reply does
    // not follow later ones.
    EXPECT_NE(model.GetInbox(), first);
    EXPECT_NE(model.friends(), nullptr);
    model.Clear();
    EXPECT_NE(model.GetInbox(), nullptr) << "Clear keeps the inbox";
}

TEST_F(GameDynamicModelTest, LookupsByTemplateAndLevel) {
    Read(R"({"inventories":{"inv1":{"id":"inv1","templateId":"BAG"},"inv2":{"id":"inv2","templateId":"CHEST"},
                            "inv3":{"id":"inv3","templateId":"BAG"}},
             "progress":{"OFFICE_01":{"currentLevel":3}},
             "buildings":{"b2":{"id":"b2"},"b1":{"id":"b1"}},
             "players":{"index10001":{"ownedCharactersId":["c1"]}}})");
    // inv1 and inv3 share the template BAG; the first in the text is the one returned.
    EXPECT_EQ(model.GetInventoryByTemplateId("BAG")->id, "inv1");
    EXPECT_EQ(model.GetInventoryByTemplateId("NONE"), nullptr);
    EXPECT_EQ(model.GetProgressLevel("OFFICE_01"), 3);
    ASSERT_EQ(model.GetBuildingsArray().size(), 2u);
    // b2 precedes b1 in the array as in the text: the order is that of reading, not of the ids.
    EXPECT_EQ(model.GetBuildingsArray()[0]->id, "b2");
    EXPECT_EQ(model.GetPlayer("index10001")->ownedCharactersId, std::vector<std::string>{"c1"});
    model.RemoveBuilding("b2");
    // Removing an id that is not held must change nothing.
    model.RemoveBuilding("unknown");
    EXPECT_EQ(model.Buildings(), std::vector<std::string>{"b1"});
}

TEST_F(GameDynamicModelTest, GameVariablesAnswerByNameThroughTheirTypedGetters) {
    Read(R"({"gameVariables":{"try_to_attribute":{"name":"try_to_attribute","type":"string","value":"1"},
                              "sale_banner_a":{"name":"sale_banner_a","type":"image","value":"a.png"},
                              "sale_banner_b":{"name":"sale_banner_b","type":"image","value":"b.png"},
                              "ratio":{"name":"ratio","type":"float","value":"0.25"}}})");
    LogCapture log;
    EXPECT_EQ(model.GetVariableLong("missing", 4), 4);
    EXPECT_EQ(log.Messages().size(), 0u) << "no variable of that name: the default, silently";
    // The value "1" looks like a number, but the declared type is string, so the getter gives the
    // default 0 and logs an error.
    EXPECT_EQ(model.GetVariableLong("try_to_attribute", 0), 0);
    EXPECT_TRUE(
        log.Contains("Trying to read try_to_attribute as an int variable, it's of type string", LogType::Error));
    EXPECT_EQ(model.GetVariableDouble("ratio", 1.0), 0.25);
    EXPECT_EQ(model.GetVariableString("try_to_attribute", ""), "1");

    // A downloaded image stays with its variable when a reply updates it.
    auto image = std::make_shared<const Platform::Engine::Sprite>(Platform::Engine::Sprite{"a", 1, 1});
    // The model hands out its variables as pointers to const, hence the cast to attach an image.
    std::const_pointer_cast<GameVariableModel>(model.GetGameVariables().at("sale_banner_a"))->SetFinalImage(image);
    Read(R"({"gameVariables":{"sale_banner_a":{"name":"sale_banner_a","type":"image","value":"a2.png"}}})");
    EXPECT_EQ(model.GetVariableSprite("sale_banner_a", nullptr), image);

    // Two of the four variables match the prefix; the first already shows the updated value
    // a2.png.
    std::vector<std::string> banners;
    for (const auto& variable : model.GetVariablesStartingWith("sale_banner_")) banners.push_back(variable->Value);
    EXPECT_EQ(banners, (std::vector<std::string>{"a2.png", "b.png"}));
}

} // namespace

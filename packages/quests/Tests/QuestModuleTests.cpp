// The quest module on fixture rows and records: goals measured on counters that the tests set, the server's
// quests, what the module skips, disposal, and claims against the local game server.
#include "Core/Game/Server/Calls/CallQuestsClaim.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "packages/quests/Runtime/Primary/GoalStatisticChecker.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"
#include "packages/quests/Runtime/Primary/QuestSystem.h"
#include "packages/quests/Runtime/Primary/QuestsInstaller.h"
#include "packages/quests/Runtime/Secondary/IQuestDataService.h"
#include "packages/quests/Runtime/Secondary/IQuestEventListener.h"
#include "packages/quests/Runtime/Secondary/IQuestPersistentService.h"
#include "packages/quests/Testing/QuestTestData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Tamsel::Quests;
namespace Model = Tamsel::Core::Game::Base::Model;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Strings = std::vector<std::string>;
using Tamsel::Quests::Testing::Counters;
using Tamsel::Quests::Testing::Goal;
using Tamsel::Quests::Testing::Record;
using Tamsel::Quests::Testing::Row;
using Data = Tamsel::Quests::Testing::QuestTestData;

// Writes each event as a line of text, such as "goal Q 0" or "complete Q", so that a test can
// compare both what was told and in which order.
struct Heard : IQuestEventListener {
    void OnQuestComplete(QuestController& quest) override { told.push_back("complete " + quest.GetDynamicModel().id); }
    void OnQuestGoalCompleted(QuestController& quest, int goalIndex) override {
        told.push_back("goal " + quest.GetDynamicModel().id + " " + std::to_string(goalIndex));
    }
    // Hands over the lines and leaves the list empty, so each check covers only what was told
    // since the one before.
    Strings Take() { return std::exchange(told, {}); }
    Strings told;
};

// Records the calls in order and serves the records that a test put into stored. Saving adds only
// to the trace and never changes stored.
struct Kept : IQuestPersistentService {
    void StartSave() override { trace.push_back("start"); }
    void EndSave() override { trace.push_back("end"); }
    std::shared_ptr<Model::QuestDynamicModel> LoadQuest(const std::string& id) override {
        auto it = stored.find(id);
        return it == stored.end() ? nullptr : it->second;
    }
    void SaveQuest(const std::string& id, const Model::QuestDynamicModel& model) override {
        // Only the first goal's progress goes into the trace, so a quest saved through this needs
        // at least one goal.
        trace.push_back("save " + id + " " + model.visual_progress.at(0));
    }
    std::map<std::string, std::shared_ptr<Model::QuestDynamicModel>> stored;
    Strings trace;
};

// The lines logged while it lives.
struct Logged {
    // The listener captures this object's address, so the object must stay where it was made until
    // the destructor removes the listener.
    Logged() {
        id = Platform::Engine::Log::AddListener(
            [this](const Platform::Engine::LogMessage& line) { lines.push_back(line.message); });
    }
    ~Logged() { Platform::Engine::Log::RemoveListener(id); }
    int id;
    Strings lines;
};

class QuestModule : public ::testing::Test {
protected:
    // The fixture's data service is bound before the installer runs, which makes the installer
    // keep it instead of binding QuestDataServiceCore.
    void SetUp() override {
        c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(counters);
        c.Bind<IQuestDataService>().FromInstance(data);
        c.Bind<IQuestEventListener>().FromInstance(heard);
        c.Bind<IQuestPersistentService>().FromInstance(kept);
        QuestsInstaller().InstallBindings(c);
    }

    // The system is bound as single, so repeated calls within a test reach the same object and its
    // groups.
    QuestSystem& System() { return c.Resolve<QuestSystem>(); }
    QuestController& Quest(const std::string& group, const std::string& id) {
        QuestGroupController* held = System().GetQuestGroup(group);
        EXPECT_NE(held, nullptr) << group;
        QuestController* quest = held ? held->Find(id) : nullptr;
        EXPECT_NE(quest, nullptr) << id;
        return *quest;
    }
    static std::string Visual(const QuestController& quest, std::size_t goal = 0) {
        return quest.GetDynamicModel().visual_progress.at(goal);
    }

    Counters counters;
    Data data;
    Heard heard;
    Kept kept;
    // Declared last so that it is destroyed first, while the fixtures bound into it are still
    // alive.
    Platform::DI::DiContainer c;
};

// The first goal needs A at 5 and the second B at 3. With both counters at 0, Initialize tells
// nothing.
TEST_F(QuestModule, TwoGoalsCompleteAtTheRefreshAfterTheLaterAndEachGoalIsToldOnce) {
    data.Quest(Row("Q", {{"GLOBAL", "A", 5}, {"GLOBAL", "B", 3}}));
    data.Group("G", {"Q"});
    System().Initialize();
    EXPECT_TRUE(heard.Take().empty());

    counters.SetInt("A", 5);
    System().RefreshAllGroups();
    EXPECT_EQ(heard.Take(), Strings{"goal Q 0"});
    System().RefreshById("G");
    EXPECT_TRUE(heard.Take().empty()) << "a goal reached already is not told again";
    EXPECT_FALSE(Quest("G", "Q").IsCompleted());

    // 7 is past the target of 3, so this refresh reaches the second goal and with it the quest.
    // The goal is told before the completion.
    counters.SetInt("B", 7);
    System().RefreshAllGroups();
    EXPECT_EQ(heard.Take(), (Strings{"goal Q 1", "complete Q"}));
    EXPECT_TRUE(Quest("G", "Q").IsCompleted());
    EXPECT_EQ(Visual(Quest("G", "Q"), 1), "3/3") << "achieved is cut to the target";
    System().RefreshAllGroups();
    EXPECT_TRUE(heard.Take().empty());
}

// The counter stands at 40 before the quests are built. The GLOBAL goal of 10 is therefore met
// within Initialize, while the QUEST goal stores 40 as its start and measures 40 - 40 = 0.
TEST_F(QuestModule, AQuestGoalCountsFromItsStartAndAGlobalGoalFromZero) {
    counters.SetInt("CLIENTS", 40);
    data.Quest(Row("GLOBAL_10", {{"GLOBAL", "CLIENTS", 10}}));
    data.Quest(Row("QUEST_10", {{"QUEST", "CLIENTS", 10}}));
    data.Group("G", {"GLOBAL_10", "QUEST_10"});
    System().Initialize();
    EXPECT_EQ(heard.Take(), (Strings{"goal GLOBAL_10 0", "complete GLOBAL_10"}));
    EXPECT_EQ(Visual(Quest("G", "GLOBAL_10")), "10/10");
    EXPECT_EQ(Visual(Quest("G", "QUEST_10")), "0/10");
    EXPECT_EQ(Quest("G", "QUEST_10").GetDynamicModel().goal_start_amount, std::vector<std::int32_t>{40});

    struct Step {
        std::int32_t counter;
        const char* visual;
        float progress;
        bool completed;
    };
    // Each value is the counter less the start of 40, over the target of 10: 35 gives -5 and -0.5,
    // 49 gives 9 and 0.9, 50 gives 10 and 1.0.
    const Step steps[] = {
        {35, "-5/10", -0.5f, false}, // below its start: negative, not reached
        {49, "9/10", 0.9f, false},
        {50, "10/10", 1.0f, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.counter);
        counters.SetInt("CLIENTS", step.counter);
        System().RefreshAllGroups();
        const QuestController& quest = Quest("G", "QUEST_10");
        EXPECT_EQ(Visual(quest), step.visual);
        EXPECT_FLOAT_EQ(quest.GetDynamicModel().progress.at(0), step.progress);
        EXPECT_EQ(quest.IsCompleted(), step.completed);
    }
    // Taken once after the loop, so it also shows that the two earlier steps told nothing.
    EXPECT_EQ(heard.Take(), (Strings{"goal QUEST_10 0", "complete QUEST_10"}));
}

TEST_F(QuestModule, ACompletionThatFallsBackAndRisesAgainIsToldAgain) {
    data.Quest(Row("Q", {{"GLOBAL", "A", 10}}));
    data.Group("G", {"Q"});
    System().Initialize();
    // With a target of 10, the counter reaches it, drops to 4 and climbs to 12. The drop clears
    // the completion silently, which is why the last step tells both events a second time.
    const std::pair<std::int32_t, Strings> steps[] = {
        {10, {"goal Q 0", "complete Q"}},
        {4, {}},
        {12, {"goal Q 0", "complete Q"}},
    };
    for (const auto& [counter, told] : steps) {
        SCOPED_TRACE(counter);
        counters.SetInt("A", counter);
        System().RefreshAllGroups();
        EXPECT_EQ(heard.Take(), told);
        // In these steps something is told exactly when the quest ends up completed, so the
        // expected lines double as the expected state.
        EXPECT_EQ(Quest("G", "Q").IsCompleted(), !told.empty());
    }
}

TEST_F(QuestModule, AServerQuestCompletesOnceAtTheSyncThatBringsItAndNeverAtStartWhenCompletedAlready) {
    // The last argument of Row makes the server resolve the quest, and the last argument of Quest
    // marks its record completed from the start.
    data.Quest(Row("DONE", {{"GLOBAL", "A", 1}}, true), true);
    data.Quest(Row("LATER", {{"GLOBAL", "A", 1}}, true));
    data.Group("G", {"DONE", "LATER"});
    counters.SetInt("A", 99);
    System().Initialize();
    System().RefreshAllGroups();
    EXPECT_TRUE(heard.Take().empty()) << "counters mean nothing to the server's quests";
    EXPECT_TRUE(Quest("G", "DONE").IsCompleted());

    // The server's next data brings the second one completed, as a new record.
    data.records["LATER"] = Record("LATER", "LATER", true);
    // Two syncs read the same completed record, yet only one event is expected: the first sees the
    // change, and the second finds the quest completed already.
    for (int sync = 0; sync < 2; ++sync) System().GetQuestGroup("G")->SyncWithServer();
    System().RefreshAllGroups();
    EXPECT_EQ(heard.Take(), Strings{"complete LATER"});
    // The addresses are compared, not the contents: the quest must have switched to the new record
    // object itself.
    EXPECT_EQ(&Quest("G", "LATER").GetDynamicModel(), data.records["LATER"].get());
}

TEST_F(QuestModule, AMissingGroupRecordRowOrCheckerIsLoggedAndSkipped) {
    data.Quest(Row("OK", {{"GLOBAL", "A", 1}}));
    // The fourth value names a checker that the installer does not bind.
    data.Quest(Row("NO_CHECKER", {{"GLOBAL", "A", 1, "CHECK_NOTHING"}}));
    // A record whose template id leads to no row, laid out by hand because Quest would add the row
    // as well.
    data.records["NO_ROW"] = Record("NO_ROW", "GONE");
    // Listed without a group record. It is pushed before G is laid out, so its line comes first in
    // the log.
    data.order.push_back("NOPE");
    data.Group("G", {"MISSING", "NO_ROW", "NO_CHECKER", "OK"});
    counters.SetInt("A", 1);
    Logged logged;
    System().Initialize();
    // The lines follow the order of the groups and, within G, the order of its quest ids. The last
    // is matched by its beginning only, since the text of the exception follows it.
    EXPECT_THAT(logged.lines, ElementsAre("Unable to find NOPE in server data. Ignoring.",
                                          "Unable to find quest MISSING defined in quest group G. Ignoring",
                                          "Unable to create quest NO_ROW. No static model with id GONE found.",
                                          HasSubstr("QuestController GoalChecker CHECK_NOTHING can't be initialized "
                                                    "(not found?), in quest NO_CHECKER Exception ")));
    ASSERT_NE(System().GetQuestGroup("NOPE"), nullptr) << "a group without its record stays, with no quests";
    EXPECT_EQ(System().GetQuestGroup("NOPE")->TotalQuests(), 0);
    // Of the four ids listed, MISSING and NO_ROW are dropped, while NO_CHECKER and OK become
    // quests.
    EXPECT_EQ(System().GetQuestGroup("G")->TotalQuests(), 2);
    EXPECT_FALSE(Quest("G", "NO_CHECKER").IsCompleted()) << "a goal without its checker measures 0";
    EXPECT_TRUE(Quest("G", "OK").IsCompleted());
}

TEST_F(QuestModule, OnlyTheAllowedGroupsAreBuiltAndASyncAddsWhatTheRecordNewlyLists) {
    data.Quest(Row("Q1", {{"GLOBAL", "A", 5}}));
    data.Quest(Row("Q2", {{"QUEST", "A", 5}}));
    data.Group("G1", {"Q1"});
    data.Group("G2", {"Q1"});
    // The data lists G1 and G2, but only G2 passes the filter, so G1 gets no controller at all.
    System().Initialize(Strings{"G2"});
    EXPECT_EQ(System().GetQuestGroup("G1"), nullptr);
    ASSERT_NE(System().GetQuestGroup("G2"), nullptr);

    counters.SetInt("A", 3);
    // Changes the group's record in place; the controller takes notice only at the sync that
    // follows.
    data.groups["G2"]->quests = {"Q2"};
    System().GetQuestGroup("G2")->SyncWithServer();
    EXPECT_EQ(System().GetQuestGroup("G2")->TotalQuests(), 2) << "a quest the record no longer lists stays";
    // Q2 is created by the sync, when A is already 3, so its goal counts from 3 and not from 0.
    EXPECT_EQ(Quest("G2", "Q2").GetDynamicModel().goal_start_amount, std::vector<std::int32_t>{3});
    // The order follows the record and drops Q1, although the count above shows that the group
    // still holds it.
    EXPECT_EQ(System().GetQuestGroup("G2")->QuestsOrder(), Strings{"Q2"});
}

TEST_F(QuestModule, TheSaveHandsOverTheLocalQuestsAndAKeptRecordTakesThePlaceOfTheServersOne) {
    auto stored = Record("Q_LOCAL", "Q_LOCAL");
    // A start of 4 makes the kept record recognisable: with A at 9 the progress is 9 - 4 = 5,
    // whereas a start taken anew would give 0.
    stored->goal_start_amount = {4};
    kept.stored["Q_LOCAL"] = stored;
    data.Quest(Row("Q_LOCAL", {{"QUEST", "A", 10}}));
    data.Quest(Row("Q_SERVER", {{"GLOBAL", "A", 1}}, true));
    data.Group("G", {"Q_LOCAL", "Q_SERVER"});
    counters.SetInt("A", 9);
    System().Initialize();
    EXPECT_EQ(&Quest("G", "Q_LOCAL").GetDynamicModel(), stored.get());
    System().Save();
    // Q_SERVER leaves no line between start and end, because the server's quests are not handed to
    // the persistence.
    EXPECT_EQ(kept.trace, (Strings{"start", "save Q_LOCAL 5/10", "end"}));
}

TEST_F(QuestModule, ATargetOfZeroOrLessIsReachedAtOnce) {
    for (std::int32_t target : {0, -3}) {
        SCOPED_TRACE(target);
        // Clears the rows and the group order of the previous pass. The assignment keeps the same
        // object, so the container's binding to data stays valid.
        data = Data{};
        data.Quest(Row("Q", {{"QUEST", "A", target}}));
        data.Group("G", {"Q"});
        System().Initialize();
        EXPECT_TRUE(Quest("G", "Q").IsCompleted());
        // The counter is 0 here, so the progress is set to 1 and is not the quotient of achieved
        // and target, which for a target of 0 would be 0/0.
        EXPECT_FLOAT_EQ(Quest("G", "Q").GetDynamicModel().progress.at(0), 1.0f);
        EXPECT_EQ(heard.Take(), (Strings{"goal Q 0", "complete Q"}));
    }
}

TEST_F(QuestModule, AfterDisposalTheSystemHoldsNoGroupAndOnlyLogs) {
    data.Quest(Row("Q", {{"GLOBAL", "A", 5}}));
    data.Group("G", {"Q"});
    System().Initialize();
    System().Dispose();
    // Created only after the disposal, so lines logged while the group was built are not counted.
    Logged logged;
    EXPECT_EQ(System().GetQuestGroup("G"), nullptr);
    System().Save();
    System().RefreshAllGroups();
    System().RefreshById("G");
    // Four calls, three lines: GetQuestGroup answers null without logging.
    EXPECT_THAT(
        logged.lines,
        ElementsAre("#Quests# Not an error really, but...trying to save a disposed QuestSystem. Nothing happens.",
                    "#Quests# Not an error really, but...trying to refresh all groups on a disposed "
                    "QuestSystem. Nothing happens.",
                    "#Quests# Not an error really, but...trying to refresh one group on a disposed "
                    "QuestSystem. Nothing happens."));
    // Not even the start and end of a save reach the persistence once the null operator is in
    // force.
    EXPECT_TRUE(kept.trace.empty());
}

TEST(GoalStatisticChecker, TakesTheFirstCounterThatIsNotZeroCutTowardZeroAndHeldToThirtyTwoBits) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* name;
        std::int32_t whole;
        float single;
        double twice;
        std::int32_t measured;
    };
    // All three counters share one id, and the integer wins over the float and the float over the
    // double, unless it is zero. 3.0e9 lies above the largest 32-bit value, 2147483647, and is
    // held to it; -3.0e9 is held to the least; not a number gives 0.
    const Case cases[] = {
        {"the integer first", 7, 2.5f, 9.0, 7},
        {"then the float, cut", 0, 2.9f, 9.0, 2},
        {"a negative float, cut toward zero", 0, -2.9f, 9.0, -2},
        {"then the double", 0, 0.0f, 12.75, 12},
        {"a money total past 32 bits", 0, 0.0f, 3.0e9, most},
        {"far below", 0, 0.0f, -3.0e9, least},
        {"a float past 32 bits", 0, 5.0e9f, 0.0, most},
        {"not a number", 0, 0.0f, std::nan(""), 0},
        {"nothing", 0, 0.0f, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh counters for each case, so no value carries over from the one before.
        Counters counters;
        counters.SetInt("X", c.whole);
        counters.SetFloat("X", c.single);
        counters.SetDouble("X", c.twice);
        EXPECT_EQ(GoalStatisticChecker(counters).GetActualValue("X"), c.measured);
    }
}

// Claims against the local game server, whose new player gets the group "G" with one quest it resolves and one
// the device measures.
class QuestClaims : public ::testing::Test {
protected:
    static constexpr const char* Secret = "quests-test-secret";
    // The server starts once for all the tests of this suite, and SetUp resets it before each one.
    static void SetUpTestSuite() {
        // The server's side of the quests: the reward of 5 gems and who resolves which quest.
        // Goals are not given here; the client's rows in SetUp carry them.
        const nlohmann::json bundle = {
            {"gameData",
             {{"resources", {{"gems", {{"id", "gems"}, {"premium", true}}}}},
              {"questGroups",
               {{"G",
                 {{"id", "G"},
                  {"start_date", 0},
                  {"end_date", 2147483647},
                  {"active_on_register", true},
                  {"quests", {"Q_LOCAL", "Q_SERVER"}}}}}},
              {"quests",
               {{"Q_LOCAL", {{"id", "Q_LOCAL"}, {"reward_resource", {"gems"}}, {"reward_amount", {5}}}},
                {"Q_SERVER", {{"id", "Q_SERVER"}, {"resolved_at_server", true}}}}}}}};
        server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, bundle.dump());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        // The context gets the same secret as the server, and the callback adds the quest bindings
        // to its container. No persistence is bound, so nothing is kept on the device.
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [this](Platform::DI::DiContainer& c) {
                c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(counters);
                c.Bind<IQuestEventListener>().FromInstance(heard);
                QuestsInstaller().InstallBindings(c);
            });
        // These rows give the client goals to measure, under the same ids as in the server's
        // bundle.
        context->gameData->SetQuest("Q_LOCAL", Row("Q_LOCAL", {{"GLOBAL", "A", 1}}));
        context->gameData->SetQuest("Q_SERVER", Row("Q_SERVER", {{"GLOBAL", "A", 1}}, true));
        // Registering has to come before Initialize, because the group reaches the client with the
        // new player's data.
        ASSERT_TRUE(context->RegisterPlayer());
        System().Initialize();
        // Drops the requests that the setup caused, so a test's log holds only its own.
        server->TakeLog();
    }

    QuestSystem& System() { return context->calls->container.Resolve<QuestSystem>(); }
    QuestGroupController& Group() { return *System().GetQuestGroup("G"); }

    // Claims and steps frames until the answer; what the callback was given.
    std::string Claim(const std::string& questId) {
        // A start value that the callback never writes, so the loop below can tell an answer of
        // "none" from no answer yet.
        std::string answer = "(no answer)";
        Group().ClaimWithRewards(
            questId, [&answer](QuestController* quest, const Tamsel::Core::QuestClaimCallData* prizes) {
                answer = quest ? quest->GetDynamicModel().id + (prizes ? " with prizes" : "") : "none";
            });
        context->calls->RunUntil([&answer] { return answer != "(no answer)"; });
        return answer;
    }

    Counters counters;
    Heard heard;
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> QuestClaims::server;

TEST_F(QuestClaims, AnUnknownOrRefusedClaimReportsNoneAndKeepsTheQuest) {
    EXPECT_EQ(Claim("NOT_IN_G"), "none");
    EXPECT_TRUE(server->TakeLog().empty()) << "nothing is sent for a quest the group does not hold";

    // The claim goes out, unlike the one above, and the refusal comes back to the callback as a
    // null quest.
    EXPECT_EQ(Claim("Q_SERVER"), "none") << "the server has not completed it";
    ASSERT_TRUE(server->Fault({{"route", "Quests/Claim"}, {"mode", "drop"}, {"count", 3}}));
    EXPECT_EQ(Claim("Q_LOCAL"), "none") << "never answered";
    // Neither the refused nor the unanswered claim has removed its quest.
    EXPECT_EQ(Group().TotalQuests(), 2);
}

TEST_F(QuestClaims, AGrantedClaimTakesTheQuestOutAndTheGroupFollowsTheReply) {
    // A at 1 meets the target of 1, so Q_LOCAL is completed on the device before it is claimed.
    counters.SetInt("A", 1);
    System().RefreshAllGroups();
    EXPECT_EQ(Claim("Q_LOCAL"), "Q_LOCAL with prizes");
    EXPECT_EQ(Group().Find("Q_LOCAL"), nullptr);
    EXPECT_EQ(Group().QuestsOrder(), Strings{"Q_SERVER"}) << "the reply's group lists what is left to claim";
    EXPECT_EQ(context->player->resources().at("gems").Value(), 55) << "the new player's 50 and the reward";
    const auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front()["params"]["quest_group"], "G");
    EXPECT_EQ(log.front()["params"]["quest_id"], "Q_LOCAL");
}

TEST_F(QuestClaims, AClaimAnsweredAfterItsGroupIsGoneReportsNone) {
    std::string answer = "(no answer)";
    // Sent without stepping frames, so the reply is still outstanding when the next line replaces
    // the operator and destroys this group.
    Group().Claim("Q_LOCAL", [&answer](QuestController* quest) { answer = quest ? "a quest" : "none"; });
    System().Initialize(); // the quests set up again: the group that sent the claim goes
    // The callback must still be called although its group is gone, and it gets a null quest.
    ASSERT_TRUE(context->calls->RunUntil([&answer] { return answer != "(no answer)"; }));
    EXPECT_EQ(answer, "none");
    EXPECT_NE(Group().Find("Q_LOCAL"), nullptr) << "the new group was built before the reply came";
}

} // namespace

// The demo's quests in the composed game against the local game server: a new player's first group, a claim
// through the quests' UI adapter, the quest that comes next, and a second run.

#include "Game/Quests/UIQuestsAdapter.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Modules/Quests/Runtime/Secondary/IBrovanUIQuestListener.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using Tamsel::Brovan::Quests::BrovanQuestSystem;
using Strings = std::vector<std::string>;

// Keeps the answers in the order they come, so a test can wait for the first one and then see that
// it was the only one. The claim is given a plain pointer to it, so it has to live until the
// answer has arrived.
struct Told : Tamsel::Brovan::Quests::IBrovanUIQuestListener {
    void OnQuestClaimedSuccess() override { told.push_back("success"); }
    void OnQuestClaimedError() override { told.push_back("error"); }
    Strings told;
};

// The ids come in the order in which the group iterates its quests, and the tests compare them in
// that order.
Strings QuestIds(const Tamsel::Quests::QuestGroupController& group) {
    Strings ids;
    for (const auto& [id, quest] : group.Quests()) ids.push_back(id);
    return ids;
}

// Needs an active group, which the tests assert before calling. The reference points at the
// group's own quest and is good only while the group keeps it, so a quest is looked up again after
// a claim. The check is an EXPECT because ASSERT works only in functions that return void.
const Tamsel::Quests::QuestController& QuestOf(BrovanQuestSystem& quests, const std::string& id) {
    const Tamsel::Quests::QuestController* quest = quests.ActiveQuestGroup()->Find(id);
    EXPECT_NE(quest, nullptr) << id;
    return *quest;
}

TEST(QuestPlayTest, ANewPlayersFirstGroupClaimsAMetGoalAndTheNextQuestCountsFromItsStartUntilARestart) {
    Platform::Testing::TemporaryFolder folder("brovan_quest_play");
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    {
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        Platform::DI::DiContainer& game = *play.game();
        auto& quests = game.Resolve<BrovanQuestSystem>();
        ASSERT_NE(quests.ActiveQuestGroup(), nullptr);
        EXPECT_EQ(quests.ActiveQuestGroup()->Id(), "QG_FIRST_STEPS") << "the main group is never the active one";
        EXPECT_NE(quests.ActiveMainQuestGroup(), nullptr);
        EXPECT_EQ(QuestIds(*quests.ActiveQuestGroup()), (Strings{"QUEST_HIRE_LAWYER", "QUEST_PROCEDURES"}))
            << "two at a time";
        EXPECT_EQ(quests.GetQuestDescription("QUEST_HIRE_LAWYER"), "Hire a lawyer");
        EXPECT_EQ(quests.GetQuestDescription("QUEST_PROCEDURES"), "Finish 5 procedures");

        auto& statistics = game.Resolve<Tamsel::Statistics::IStatisticsSystem>();
        statistics.SetInt("LAWYER_HIRED", 1);
        statistics.SetInt("TRAFFIC_PROCEDURES_FINISHED", 40);
        // The statistics are set directly, so the group is refreshed before it is asked about
        // completed goals.
        quests.RefreshActiveQuestGroup();
        // Despite its name, this returns the completed quest itself and not a yes or no, hence the
        // comparison of pointers.
        ASSERT_EQ(quests.IsAnyQuestCompleted(), quests.ActiveQuestGroup()->Find("QUEST_HIRE_LAWYER"));

        Tamsel::Currency::ICurrencyController& money =
            *game.Resolve<Tamsel::Brovan::Currency::ICurrencyService>().MoneyController();
        const double before = money.GetAmount();
        Told told;
        game.Resolve<Tamsel::Brovan::Game::Quests::UIQuestsAdapter>().ClaimQuest(QuestOf(quests, "QUEST_HIRE_LAWYER"),
                                                                                 &told);
        // The listener is told once the claim has been answered, so the test waits on it before it
        // looks at the group.
        ASSERT_TRUE(play.WaitUntil([&] { return !told.told.empty(); }));
        EXPECT_EQ(told.told, Strings{"success"});
        EXPECT_EQ(QuestIds(*quests.ActiveQuestGroup()), (Strings{"QUEST_PROCEDURES", "QUEST_TRAFFIC"}))
            << "the claimed quest is gone and the next one has come";
        const auto& traffic = QuestOf(quests, "QUEST_TRAFFIC").GetDynamicModel();
        // The next quest takes the statistic's value at its start as its zero point: 40 procedures
        // are already finished, 40 - 40 = 0, so it shows 0 of 3 although the counter is far beyond
        // the goal.
        EXPECT_EQ(traffic.goal_start_amount, std::vector<std::int32_t>{40}) << "fresh start amounts";
        EXPECT_EQ(traffic.visual_progress.at(0), "0/3");

        // The money lands with its flight, and the game is saved with it.
        ASSERT_TRUE(play.RunUntil([&] { return money.GetAmount() > before; }, PlayTest::Frames(3)));
        const auto* capped = dynamic_cast<const Tamsel::Brovan::Currency::BrovanCurrencyController*>(&money);
        // Zero stands for no cap, which is also what a money controller of another type gives.
        const double capacity = capped ? capped->CapacityService().CurrencyCapacity() : 0.0;
        // The reward of 300 is cut at the vault's capacity: 900 with room for 1000 ends at 1000
        // and not 1200, while without a cap it ends at 1200.
        EXPECT_DOUBLE_EQ(money.GetAmount(), capacity > 0 ? std::min(before + 300, capacity) : before + 300);
        // The second run reads what this one saved, so the block is not left before a save exists.
        ASSERT_TRUE(play.WaitUntil(
            [&] { return game.Resolve<Tamsel::Save::ISaveService>().LastSerializedModelBase() != nullptr; }));
    }
    PlayTest again({.folder = folder.path(), .server = server});
    ASSERT_TRUE(again.Start()) << again.error();
    ASSERT_TRUE(again.RunUntilInGame());
    auto& quests = again.game()->Resolve<BrovanQuestSystem>();
    ASSERT_NE(quests.ActiveQuestGroup(), nullptr);
    EXPECT_EQ(QuestIds(*quests.ActiveQuestGroup()), (Strings{"QUEST_PROCEDURES", "QUEST_TRAFFIC"}))
        << "the claimed quest never comes back";
    const auto& traffic = QuestOf(quests, "QUEST_TRAFFIC");
    // After the restart the start amount is 0 and not the earlier 40, so the whole loaded counter
    // counts: 40 - 0 is over the goal of 3, and the quest is complete at once.
    EXPECT_EQ(traffic.GetDynamicModel().goal_start_amount, std::vector<std::int32_t>{0})
        << "made before the counters were loaded";
    EXPECT_TRUE(traffic.IsCompleted()) << "40 counted from 0";
    // The progress shown stops at the goal, so 40 reads as 3/3 and not 40/3.
    EXPECT_EQ(traffic.GetDynamicModel().visual_progress.at(0), "3/3");
}

} // namespace

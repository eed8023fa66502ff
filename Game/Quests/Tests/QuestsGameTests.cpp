// The game's quests against the local game server, whose new player gets the fixture's groups in the order
// "MAIN_GROUP", "G1" (no quest), "G2", "G3": the active group, the quest texts, and claims through the UI adapter
// with what the player sees (the loading popup, the reward's flight, the error popup), the money, the analytics
// and the saves in one trace.
#include "Game/Quests/Tests/QuestsGameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using QuestsTesting::Screens;
using QuestsTesting::Texts;
using Quests::BrovanQuestSystem;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class QuestsGame : public QuestsTesting::QuestsGameFixture {};

TEST_F(QuestsGame, TheActiveGroupIsTheFirstInTheServersOrderThatHoldsAQuestLeavingOutTheMainGroups) {
    EXPECT_EQ(context->dynamicData->QuestsGroups(), (Strings{"MAIN_GROUP", "G1", "G2", "G3"}));
    ASSERT_NE(System().ActiveQuestGroup(), nullptr);
    EXPECT_EQ(System().ActiveQuestGroup()->Id(), "G2");
    EXPECT_EQ(System().ActiveMainQuestGroup(), nullptr) << "the player has no \"BROVAN2_MAIN_GROUP\"";
    // With "A" at 1 both quests of "G2" are completed, so this checks which one is reported.
    EXPECT_EQ(System().IsAnyQuestCompleted(), System().ActiveQuestGroup()->Find("Q_MONEY")) << "the first in order";
    EXPECT_TRUE(System().IsQuestActive(*System().ActiveQuestGroup()->Find("Q_GEMS")));
    EXPECT_FALSE(System().IsQuestActive(*System().GetQuestGroup("G3")->Find("Q_MIXED")));

    // The cast to a reference throws if another controller is bound, which fails the test right
    // here.
    auto& mainMenu = dynamic_cast<Game::UI::DefaultMainMenuController&>(
        context->calls->container.Resolve<Game::UI::IMainMenuController>());
    mainMenu.RefreshQuestButton();
    EXPECT_TRUE(mainMenu.questCompleted);
    // At 0 neither quest of "G2" reaches its target of 1, so after the group is chosen again the
    // button has nothing to announce.
    counters.SetInt("A", 0);
    System().RefreshActiveQuestGroup();
    mainMenu.RefreshQuestButton();
    EXPECT_FALSE(mainMenu.questCompleted);
    EXPECT_EQ(System().IsAnyQuestCompleted(), nullptr);

    // A quest of the active group completing chooses the active group again and refreshes the button.
    counters.SetInt("A", 1);
    // All quests share counter "A", so one refresh can complete several and refresh the button
    // more than once. The test therefore asks only for a rise, not for an exact number.
    const int refreshes = mainMenu.questButtonRefreshes;
    System().RefreshAllGroups();
    EXPECT_TRUE(mainMenu.questCompleted);
    EXPECT_GT(mainMenu.questButtonRefreshes, refreshes);
}

TEST_F(QuestsGame, AQuestTextTakesItsTargetAndItsSingleFormForATargetOfOne) {
    // Must stay alive for the whole test, since its destructor puts the previous data path back.
    Texts texts;
    struct Case {
        const char* description;
        std::int32_t target;
        const char* text;
    };
    // A target of 1 takes the "_SINGLE" text where there is one and the plain text otherwise; a
    // key without any text comes back as it is.
    const Case cases[] = {
        {"Q_ONE", 1, "Win a case"},        {"Q_ONE", 3, "Win 3 cases"},
        {"Q_PLAIN", 1, "Reach 1 in {1}"}, // no "_SINGLE" form; only "{0}" is filled
        {"Q_TEN", 10, "Serve 10 clients"}, {"Q_MISSING", 2, "Q_MISSING"},
    };
    // The client's own row is changed on each pass, and the description is built from it at each
    // call.
    auto row = context->gameData->GetQuest("Q_GEMS");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " " + std::to_string(c.target));
        row->description = c.description;
        row->goal_value = {c.target};
        EXPECT_EQ(System().GetQuestDescription("Q_GEMS"), c.text);
    }
    // An unknown quest gives an empty text, unlike a known quest whose text is missing, which
    // gives its key.
    EXPECT_EQ(System().GetQuestDescription("NO_SUCH_ROW"), "");
}

TEST_F(QuestsGame, AMoneyQuestFliesFromTheCentreAndIsCreditedAsQuestsWithTheGameSavedAgainOnceItLands) {
    ClaimAndAwaitAnswer("G2", "Q_MONEY");
    // At this point the claim has been saved and the popup is closing, but no money has been
    // added: that waits for the flight.
    EXPECT_THAT(calls.trace, ElementsAre("screen show loading popup", "save Save", "screen hide loading popup"));
    EXPECT_EQ(Analytics(), (Strings{"claimed Q_MONEY", "resource Quest Q_MONEY 500 money"}));
    EXPECT_TRUE(context->dynamicData->GetQuest("Q_MONEY")->is_claimed.Value());
    Screens::Run(screens.hidden);
    Screens::Run(screens.landing);
    // The menu hears of the success as soon as the flight starts. The 500 is credited only on
    // landing, so a second save has to follow it.
    EXPECT_THAT(calls.trace, ElementsAre("screen show loading popup", "save Save", "screen hide loading popup",
                                         "screen burst money", "screen fly money 500 Quests from 0,0",
                                         "screen menu success, active G2", "money 500 Quests Quests", "save Save"));
    EXPECT_EQ(System().ActiveQuestGroup()->Find("Q_MONEY"), nullptr);
}

TEST_F(QuestsGame, AGemsQuestOnlyFliesTheGemsTheServerGranted) {
    ClaimAndAwaitAnswer("G2", "Q_GEMS");
    EXPECT_EQ(Gems(), 57) << "the new player's 50 and the reward, from the reply";
    Screens::Run(screens.hidden);
    Screens::Run(screens.landing);
    // The one save is the claim's own. The gems came with the reply, so landing adds nothing that
    // would need another.
    EXPECT_EQ(calls.Only({"screen burst", "screen fly", "money", "save"}),
              (Strings{"save Save", "screen burst gems", "screen fly gems 7 Quests from 0,0"}))
        << "no money, and nothing more to save";
    EXPECT_EQ(Analytics(), (Strings{"claimed Q_GEMS", "resource Quest Q_GEMS 7 gems", "design Q_GEMS GainHC/QUEST 7"}));
}

TEST_F(QuestsGame, EveryMoneyRewardOfARowIsCreditedAndTheFirstFlies) {
    ClaimAndAwaitAnswer("G3", "Q_MIXED");
    Screens::Run(screens.hidden);
    // Position 0 flies its 100, position 1 is gems and is passed over, and the 50 and 25 at
    // positions 2 and 3 are credited before the flight starts.
    EXPECT_EQ(calls.Only({"screen fly", "money"}),
              (Strings{"money 50 Quests Quests", "money 25 Quests Quests", "screen fly money 100 Quests from 0,0"}));
    Screens::Run(screens.landing);
    // The single save after landing covers all three amounts, 50 + 25 + 100 = 175.
    EXPECT_EQ(calls.Only({"money", "save"}), (Strings{"save Save", "money 50 Quests Quests", "money 25 Quests Quests",
                                                      "money 100 Quests Quests", "save Save"}));
    // The new player's 50 gems and the row's 2, granted by the server although they do not fly.
    EXPECT_EQ(Gems(), 52);
}

TEST_F(QuestsGame, ClaimingTheActiveGroupsLastQuestMakesTheNextGroupActiveBeforeTheMenuHears) {
    // The first claim leaves "Q_GEMS" in "G2", which stays active; the second empties the group,
    // and "G3" takes over.
    for (const char* quest : {"Q_MONEY", "Q_GEMS"}) {
        SCOPED_TRACE(quest);
        ClaimAndAwaitAnswer("G2", quest);
        Screens::Run(screens.hidden);
        Screens::Run(screens.landing);
    }
    EXPECT_EQ(calls.Only({"screen menu"}),
              (Strings{"screen menu success, active G2", "screen menu success, active G3"}));
    EXPECT_EQ(System().GetQuestGroup("G2")->TotalQuests(), 0);
    EXPECT_EQ(System().ActiveQuestGroup()->Id(), "G3");
}

TEST_F(QuestsGame, AFailedClaimHidesTheLoadingPopupThenShowsTheErrorAndKeepsTheQuest) {
    Texts texts;
    // The client's counter meets the goal, but this quest is the server's to complete, so the
    // claim is refused.
    ClaimAndAwaitAnswer("G3", "Q_SERVER"); // the server has not completed it
    EXPECT_TRUE(popups.shown.empty()) << "the popup waits for the loading popup to hide";
    Screens::Run(screens.hidden);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Not claimed");
    EXPECT_EQ(popups.shown[0].message, "Try later");
    EXPECT_EQ(popups.shown[0].confirm, "Continue");
    EXPECT_FALSE(popups.shown[0].hasCallback);
    EXPECT_FALSE(popups.shown[0].showCloseButton);
    EXPECT_TRUE(popups.shown[0].showIcon);
    // No save appears in the trace, because nothing was claimed.
    EXPECT_THAT(calls.trace,
                ElementsAre("screen show loading popup", "screen hide loading popup", "screen menu error"));
    EXPECT_NE(System().GetQuestGroup("G3")->Find("Q_SERVER"), nullptr);
    EXPECT_TRUE(Analytics().empty());

    // Completed on the server, it is claimed like any other.
    ASSERT_FALSE(
        server->Control({{"action", "complete_quest"}, {"id_user", context->player->Id()}, {"quest_id", "Q_SERVER"}})
            .is_null());
    // The client learns of the completion only from a reply, so another quest is claimed first to
    // bring one.
    ClaimAndAwaitAnswer("G3", "Q_MIXED"); // a reply that brings the completion
    Screens::Run(screens.hidden);
    ClaimAndAwaitAnswer("G3", "Q_SERVER");
    Screens::Run(screens.hidden);
    // "G2" is active both times, as both claims are from "G3" and leave its quests alone.
    EXPECT_EQ(calls.Only({"screen menu"}),
              (Strings{"screen menu error", "screen menu success, active G2", "screen menu success, active G2"}));
}

TEST_F(QuestsGame, AClaimNoGroupCanSendIsAnErrorAtOnce) {
    // The popup's shown step is never run, so this claim is not sent; it only gives the adapter
    // its listener. The error comes from the unknown id claimed directly below and reaches that
    // same listener.
    Tamsel::Quests::QuestController* quest = System().GetQuestGroup("G2")->Find("Q_MONEY");
    Adapter().ClaimQuest(*quest, &screens);
    System().ClaimQuest("NOT_HELD");
    EXPECT_THAT(calls.trace, ElementsAre("screen show loading popup", "screen hide loading popup"))
        << "a claim no group can send is an error at once, so nobody waits on it";
    Screens::Run(screens.hidden);
    EXPECT_EQ(calls.Only({"screen menu"}), Strings{"screen menu error"});
}

} // namespace

// The composed game played against the local game server through the play-test harness: its draws follow
// the seed, and the shipped restart and inactivity steps bring it back into the game.

#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Events/SyncErrorEvent.h"
#include "Core/Game/User/Controller/UserController.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Investigations/UpgradeInvestigationPopup.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Modules/Builders/Runtime/Primary/BuilderController.h"
#include "Modules/Builders/Runtime/Primary/BuilderView.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using Strings = std::vector<std::string>;

TEST(PlayTest, TwoRunsWithTheSameSeedShowTheSameTrace) {
    std::vector<Strings> traces;
    for (int run = 0; run < 2; ++run) {
        // Each run gets a harness of its own, destroyed at the end of the pass, so only the trace
        // is carried over and the seed is what the two have in common.
        PlayTest play({.seed = 3});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame()) << run;
        // Twelve seconds leave room for two changes of the tip.
        play.Run(PlayTest::Frames(12)); // the splash changes its tip every 5 s
        traces.push_back(play.trace());
    }
    // Makes sure that tips were traced at all; two traces without tips would compare equal and
    // prove nothing.
    EXPECT_NE(std::find_if(traces[0].begin(), traces[0].end(),
                           [](const std::string& e) { return e.starts_with("tip UI_TIP_"); }),
              traces[0].end());
    EXPECT_NE(std::find(traces[0].begin(), traces[0].end(), "scene 1"), traces[0].end());
    // How many tips the boot shows hangs on how soon the server answers; the tips shown are the seed's.
    const std::size_t common = std::min(traces[0].size(), traces[1].size());
    // Keeps the tip entries among the first count entries. The count must not exceed the trace's
    // length, which the minimum above guarantees: with traces of 9 and 7 entries, the first 7 of
    // each are looked at.
    auto tips = [](const Strings& trace, std::size_t count) {
        Strings kept;
        for (std::size_t i = 0; i < count; ++i)
            if (trace[i].starts_with("tip ")) kept.push_back(trace[i]);
        return kept;
    };
    EXPECT_EQ(tips(traces[0], common), tips(traces[1], common));
}

TEST(PlayTest, TheLoginShowsTheProfileThroughTheUserController) {
    using Tamsel::Core::User::UserController;
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    auto& users = play.project().Resolve<UserController>();
    auto& profile = play.project().Resolve<Tamsel::Core::User::UserModel>();
    ASSERT_NE(users.View.Get(), nullptr);
    // Compares addresses, not contents: the view has to show the very object the container hands
    // out, or a change to the profile would not reach it.
    EXPECT_EQ(users.View->Model, &profile) << "the game's one profile, as the server filled it";
    EXPECT_EQ(users.GetIdUser(), profile.id_user);
    EXPECT_EQ(users.GetResourceAmount("gems"), 50) << "a new player's gems";

    std::vector<int> heard;
    auto subscription = users.SubscribeLocal("gems", [&](int amount) { heard.push_back(amount); });
    ASSERT_NE(subscription, nullptr);
    EXPECT_EQ(users.AddResourceAmount("gems", 5), 55);
    EXPECT_EQ(profile.resources().at("gems").Value(), 55);
    // The first value is 50 because subscribing calls the handler at once with the current amount;
    // the 55 comes from the addition.
    EXPECT_EQ(heard, (std::vector<int>{50, 55}));
    // An unknown resource gives no subscription, so callers have to check for null.
    EXPECT_EQ(users.SubscribeLocal("no such resource", [](int) {}), nullptr);
    // The handler holds a reference to the local list, which is destroyed before the game is, so
    // it is taken off while the list still exists.
    users.UnSubscribeLocalAll();
}

class RestartPlayTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on being in the
    // game and on the restart pointer being set.
    void SetUp() override {
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        // Taken from the project's container and not the game's: the tests go on using this
        // pointer after the game has been left and entered again.
        restart = &play.project().Resolve<Tamsel::Core::RestartManager>();
    }
    // The kernel leaves the game and comes back into it.
    ::testing::AssertionResult RestartsIntoTheGame(int limit) {
        // Leaving has to be seen first. The game is still running when this is called, so a wait
        // for being in the game would succeed at once, without any restart. The limit counts
        // frames, and the two messages tell which half failed.
        if (!play.RunUntil([&] { return !play.InGame(); }, limit))
            return ::testing::AssertionFailure() << "the game was not left";
        if (!play.RunUntilInGame()) return ::testing::AssertionFailure() << "the game was not entered again";
        return ::testing::AssertionSuccess();
    }

    PlayTest play;
    Tamsel::Core::RestartManager* restart = nullptr;
};

TEST_F(RestartPlayTest, ASyncErrorRestartsIntoTheGameAndTheRestartArmsTheInactivityWatch) {
    EXPECT_TRUE(restart->isInactivityCheckDisabled()) << "off until a restart arms it";
    play.project().Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>().Notify(Tamsel::Core::SyncErrorEvent(0));
    ASSERT_TRUE(RestartsIntoTheGame(600));
    // Armed once the restarted kernel runs, which waits on the server's answers.
    ASSERT_TRUE(play.WaitUntil([&] { return !restart->isInactivityCheckDisabled(); }));

    // A touch now and then holds the idle restart off; a minute without one starts it.
    for (int i = 0; i < 3; ++i) {
        // Three rounds of 50 seconds make more than 150 in all, well over a minute, while no
        // single gap between touches reaches one. Only a watch that starts over at each touch
        // stays quiet here.
        play.Run(PlayTest::Frames(50));
        Platform::Engine::Input::Of(play.world()).PressPointer({10, 10});
        // Press and release fall on different frames, so that the game has a frame in which it
        // sees the pointer down.
        play.Run(1);
        Platform::Engine::Input::Of(play.world()).ReleasePointer();
        play.Run(1);
    }
    EXPECT_TRUE(play.InGame()) << "touched within every minute";
    // One second over the minute, counted from the last touch above.
    ASSERT_TRUE(RestartsIntoTheGame(PlayTest::Frames(61)));
}

TEST_F(RestartPlayTest, ALongStayInTheBackgroundRestartsAndAShortOneDoesNot) {
    auto& application = Platform::Engine::ApplicationEvents::Of(play.world());
    application.SetPaused(true);
    play.Run(PlayTest::Frames(30));
    application.SetPaused(false);
    // Gives a restart a second to begin; checked right after the resume, the game would still look
    // entered even if one were on its way.
    play.Run(PlayTest::Frames(1));
    EXPECT_TRUE(play.InGame());

    application.SetPaused(true);
    // This stay is over a minute by itself, so the earlier 30 seconds are not needed for it. The
    // idle watch plays no part either: it is off until a restart has armed it.
    play.Run(PlayTest::Frames(61));
    application.SetPaused(false);
    ASSERT_TRUE(RestartsIntoTheGame(600));
}

} // namespace

namespace {

// The composed game's investigations over the shipped game data: one is paid, researched over the frames, grants
// its global bonus, and the save its finish writes holds both.
TEST(PlayTest, AnInvestigationIsPaidResearchedOverTheFramesGrantedAndSaved) {
    using Tamsel::Brovan::Investigation::IInvestigationSystem;
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    auto& investigations = play.game()->Resolve<IInvestigationSystem>();
    auto& money = *play.game()->Resolve<Tamsel::Brovan::Currency::ICurrencyService>().MoneyController();
    auto& statistics = play.game()->Resolve<Tamsel::Statistics::IStatisticsSystem>();
    ASSERT_EQ(investigations.Investigations().size(), 5u);
    const double before = money.GetAmount();

    auto& menus = play.game()->Resolve<Tamsel::Brovan::Game::Investigation::UIInvestigationAdapter>();
    auto& popup = play.game()->Resolve<Tamsel::Brovan::Game::UI::UpgradeInvestigationPopup>();
    EXPECT_EQ(menus.GetInvestigationName(*investigations.Find("STATS_1")), "Waiting room study");
    EXPECT_EQ(menus.GetInvestigationRequirementShort(*investigations.Find("STATS_2")), "Needs Waiting room study");
    // The solve button of the locked one leads to its parent's popup.
    play.game()
        ->Resolve<Tamsel::Brovan::Game::ResolveService::IRequirementDependencyResolveService>()
        .FocusOnInvestigationDependency("STATS_2");
    // Once the investigations menu has shown.
    EXPECT_TRUE(play.RunUntil(
        [&] { return popup.IsVisible() && popup.Investigation() && popup.Investigation()->Id() == "STATS_1"; },
        PlayTest::Frames(1)));

    EXPECT_TRUE(menus.AreFreeInvestigators());
    // Tried first on purpose, while the only investigator is still free: the refusal can then come
    // only from the locked parent and not from a lack of hands.
    menus.StartInvestigation(*investigations.Find("STATS_2")); // its parent is locked
    menus.StartInvestigation(*investigations.Find("STATS_1"));
    // One price of 300 is gone, so the refused investigation cost nothing.
    EXPECT_EQ(money.GetAmount(), before - 300);
    EXPECT_FALSE(investigations.Find("STATS_2")->Model().InProgress);
    EXPECT_FALSE(menus.AreFreeInvestigators()) << "the demo firm has one investigator";
    ASSERT_TRUE(play.RunUntil([&] { return investigations.IsInvestigationUnlocked("STATS_1"); }, PlayTest::Frames(61)));
    EXPECT_FLOAT_EQ(statistics.GetFloat("GLOBAL_CUSTOMER_TIMEWAIT"), 0.1f);
    // The popup was opened before the research began and is not opened again, so its card has to
    // update in place.
    EXPECT_TRUE(popup.unlockedContent->activeSelf()) << "the card shown follows the research";
    // With the parent unlocked no requirement is left to name, and the text is empty.
    EXPECT_EQ(menus.GetInvestigationRequirementShort(*investigations.Find("STATS_2")), "");

    // The save its finish wrote holds it unlocked, and its bonus.
    auto saved = play.game()
                     ->Resolve<Tamsel::Save::ISaveService>()
                     .GetLastSerializedModel<Tamsel::Brovan::Game::BrovanGamePersistentModel>();
    ASSERT_NE(saved, nullptr);
    // The save lists every investigation, including those never started, not just the finished
    // one.
    ASSERT_EQ(saved->investigations->investigations.size(), 5u);
    EXPECT_TRUE(saved->investigations->investigations[0].isUnlocked);
    // A missing key makes at() throw, which fails the test just as a wrong value would.
    EXPECT_FLOAT_EQ(saved->statistics->floatValues.at("GLOBAL_CUSTOMER_TIMEWAIT"), 0.1f);
}

TEST(PlayTest, ANewFirmHasTwoBuilderTeamsAndABoughtPackMakesTheThird) {
    using namespace Tamsel::Brovan::Builders;
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    auto& builders = play.game()->Resolve<IBuildersService>();
    ASSERT_EQ(builders.Builders().size(), 2u) << "the registration's builder resource";
    std::vector<eBrovanBuilderType> colours;
    // The types are collected in the order of the service's list, and the comparison below depends
    // on that order as well as on the colours.
    for (BuilderController* builder : builders.Builders()) {
        auto* view = dynamic_cast<BuilderView*>(builder->View());
        ASSERT_NE(view, nullptr) << "from the shipped pools";
        colours.push_back(view->type);
        EXPECT_FALSE(builder->IsBusy());
        for (const auto& figure : view->workers) EXPECT_FALSE(figure->activeSelf()) << "at rest";
    }
    EXPECT_EQ(colours, (std::vector<eBrovanBuilderType>{eBrovanBuilderType::RED, eBrovanBuilderType::BLUE}));

    // The team comes from the user's resource, not from a call to the builders' service. No frame
    // runs before the next check, so the service has to react within this call.
    play.project().Resolve<Tamsel::Core::User::UserController>().AddResourceAmount("builder", 1);
    ASSERT_EQ(builders.Builders().size(), 3u);
    // Index 2 is the new team: it is added at the end, behind the two the firm started with.
    auto* green = dynamic_cast<BuilderView*>(builders.Builders()[2]->View());
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->type, eBrovanBuilderType::GREEN);
}

} // namespace

// The VIP visitors in the composed game, over the shipped game data: the first VIP comes after 90 or 150 s of
// play with the first rank's reward and is handed to the UI, a claim puts a new one in play with the reward of the
// profits bonus of that moment, and a second run drops an available VIP for a new one counted from 0.

#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipService.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::PlayTest;
using Tamsel::Vip::eStatus;

// Gives both tests the VIP service and the concrete UI system of one game. It holds references
// into the container, so it must not outlive the PlayTest. The cast to the concrete UI throws
// std::bad_cast if another implementation is bound.
struct Visitors {
    explicit Visitors(Platform::DI::DiContainer& game)
        : service(game.Resolve<Vip::BrovanVipService>()),
          ui(dynamic_cast<Game::UI::BrovanUISystem&>(game.Resolve<Game::UI::IBrovanUISystem>())) {}

    // Returns null for no controller, for more than one and for one of another type, so a non-null
    // result also proves that exactly one VIP is in play.
    std::shared_ptr<Vip::BrovanVipController> InPlay() const {
        if (service.VipControllers().size() != 1) return nullptr;
        return std::dynamic_pointer_cast<Vip::BrovanVipController>(service.VipControllers().front());
    }

    Vip::BrovanVipService& service;
    Game::UI::BrovanUISystem& ui;
};

TEST(VipPlayTest, TheFirstVipComesAfterItsDelayOfPlayAndAClaimBringsTheNextWithTheBonusOfThatMoment) {
    // The seed is fixed, yet the checks accept either delay and either reward, so they do not
    // depend on which of them comes up.
    PlayTest play({.seed = 7});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Visitors visitors(*play.game());
    const std::shared_ptr<Vip::BrovanVipController> first = visitors.InPlay();
    ASSERT_NE(first, nullptr) << "one VIP from the start of play";
    // Copied before any waiting, as it sets both the frame budget and the bounds on the elapsed
    // time. Exact comparison is fine here: 90 and 150 have exact float values.
    const float delay = first->Model().delay;
    EXPECT_TRUE(delay == 90.0f || delay == 150.0f) << delay;
    const float reward = first->GetRewardAmount();
    EXPECT_TRUE(reward == 100.0f || reward == 200.0f) << "the first rank's 100, once or twice: " << reward;
    EXPECT_FALSE(visitors.ui.IsVipButtonShown());

    // The budget is one second more than the delay, 91 or 151 seconds of frames, so a VIP that
    // comes noticeably late fails here.
    ASSERT_TRUE(play.RunUntil([&] { return visitors.ui.IsVipButtonShown(); }, PlayTest::Frames(delay + 1.0)));
    EXPECT_EQ(first->Status(), eStatus::AVAILABLE);
    // For a delay of 90 the elapsed time must be in the range from 90 up to, but not including,
    // 90.1.
    EXPECT_GE(first->Model().timeElapsed, delay);
    EXPECT_LT(first->Model().timeElapsed, delay + 0.1f) << "on the frame its delay has passed";
    EXPECT_EQ(visitors.ui.ShownVip(), first);

    // Hired before the claim so that the bonus is already in force when the next VIP is made: 100
    // * 1.25 = 125 and 200 * 1.25 = 250, the two rewards accepted further down.
    play.game()->Resolve<Tamsel::Managers::IManagerService>().HireManager("MOTHER"); // Profits 0.25
    first->Claim();
    EXPECT_EQ(first->Status(), eStatus::NONE) << "out of play, put back";
    EXPECT_FALSE(visitors.ui.IsVipButtonShown());
    // No frame runs between the claim and this call, so the replacement has to be in place by the
    // time Claim returns.
    const std::shared_ptr<Vip::BrovanVipController> next = visitors.InPlay();
    ASSERT_NE(next, nullptr);
    // The test still owns the first controller, so its address cannot have been reused and the
    // pointer comparison really tells the two apart.
    EXPECT_NE(next, first);
    const float nextReward = next->GetRewardAmount();
    EXPECT_TRUE(nextReward == 125.0f || nextReward == 250.0f) << nextReward;
    play.Run(1);
    EXPECT_EQ(next->Status(), eStatus::NONE) << "the next one counts its own delay";
}

TEST(VipPlayTest, ASecondRunDropsTheAvailableVipAndCountsANewOneFromZero) {
    Platform::Testing::TemporaryFolder folder("brovan_vip_play");
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    float counted = 0.0f;
    {
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        Visitors visitors(*play.game());
        // 151 seconds covers the longer delay of 150 with one to spare, whichever delay this run
        // has.
        ASSERT_TRUE(play.RunUntil([&] { return visitors.ui.IsVipButtonShown(); }, PlayTest::Frames(151)));
        // Used only in the failure message below, to show how much the first run had counted.
        counted = visitors.InPlay()->Model().timeElapsed;
    }
    // Reusing the folder and the server makes this a second run of the same game, with whatever
    // the first one saved at hand.
    PlayTest again({.folder = folder.path(), .server = server});
    ASSERT_TRUE(again.Start()) << again.error();
    ASSERT_TRUE(again.RunUntilInGame());
    Visitors visitors(*again.game());
    const std::shared_ptr<Vip::BrovanVipController> vip = visitors.InPlay();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->Status(), eStatus::NONE);
    // Ten seconds is far below the shortest delay of 90, so a count carried over from the first
    // run, where the VIP had already come, could not pass.
    EXPECT_LT(vip->Model().timeElapsed, 10.0f)
        << "only this run's few seconds of play count, not the " << counted << " s of the run before";
    EXPECT_FALSE(visitors.ui.IsVipButtonShown());
}

} // namespace

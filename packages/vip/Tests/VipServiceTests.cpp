// The VIP package: a VIP counts play time while NONE and becomes available once its delay has passed, its status
// changes are told once each, and the service's list of VIPs in play stays sound while listeners change it.

#include "packages/vip/Runtime/Primary/VipController.h"
#include "packages/vip/Runtime/Primary/VipService.h"
#include "packages/vip/Runtime/Secondary/IVipConditionService.h"
#include "packages/vip/Runtime/Secondary/IVipControllerFactory.h"
#include "packages/vip/Runtime/Secondary/IVipEventsListener.h"
#include "packages/vip/Runtime/Secondary/IVipModelFactory.h"
#include "packages/vip/Runtime/Secondary/IVipStaticModelsService.h"
#include "packages/vip/Runtime/Secondary/IVipView.h"
#include "packages/vip/Runtime/Secondary/IVipViewProvider.h"
#include "Platform/Engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Vip;
using Strings = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Everything the VIPs tell the world, in order: "show", "hide", "available", "claimed", "dismissed".
struct World : IVipStaticModelsService,
               IVipModelFactory,
               IVipControllerFactory,
               IVipViewProvider,
               IVipEventsListener,
               IVipConditionService,
               IVipView {
    // The delays map doubles as the table of rows: an id added there has both a row and a delay,
    // and an id absent from it is a missing row.
    std::shared_ptr<const VipStaticModel> Find(const std::string& id) const override {
        const auto row = delays.find(id);
        if (row == delays.end()) return nullptr;
        auto model = std::make_shared<VipStaticModel>();
        model->id = id;
        return model;
    }
    std::unique_ptr<VipModel> Create(const std::shared_ptr<const VipStaticModel>& row) override {
        if (!makesModels) return nullptr;
        auto model = std::make_unique<VipModel>();
        model->staticModel = row;
        // at() finds its entry because Find hands out rows only for ids that are in the map.
        model->delay = delays.at(row->id);
        // The service starts every VIP afresh, whatever the factory left.
        model->status = eStatus::AVAILABLE;
        model->timeElapsed = 1000.0f;
        return model;
    }
    std::shared_ptr<VipController> Create(std::unique_ptr<VipModel> model, std::shared_ptr<IVipView> view) override {
        if (!makesControllers) return nullptr;
        auto vip = std::make_shared<VipController>(std::move(model), std::move(view));
        // The world is both condition and listener, passed as raw pointers, so it has to outlive
        // the ticking of its VIPs.
        vip->InjectDependencies(this, this);
        return vip;
    }
    std::shared_ptr<IVipView> GetView() override {
        if (!hasView) return nullptr;
        // Aliasing an empty shared pointer gives a non-null view that owns nothing. The world
        // lives on the test's stack, so a pointer that owned it would try to delete it.
        return std::shared_ptr<IVipView>(std::shared_ptr<void>(), static_cast<IVipView*>(this));
    }
    void OnVipAvailable(VipController& vip) override { Told("available", vip); }
    void OnVipClaimed(VipController& vip) override { Told("claimed", vip); }
    void OnVipDismissed(VipController& vip) override { Told("dismissed", vip); }
    bool CanBecome() const override { return canBecome; }
    void Show() override { lines.push_back("show"); }
    void Hide() override { lines.push_back("hide"); }

    void Told(const std::string& what, VipController& vip) {
        // Written down before the hook runs, so lines caused by the hook come after the one that
        // set it off.
        lines.push_back(what);
        if (onTold) onTold(what, vip);
    }

    std::map<std::string, float> delays{{"VIP_MONEY", 90.0f}, {"VIP_SOON", 1.0f}};
    bool makesModels = true;
    bool makesControllers = true;
    bool hasView = true;
    bool canBecome = true;
    Strings lines;
    // Lets a test act from inside a status change, such as removing or creating VIPs; empty means
    // only the lines are recorded.
    std::function<void(const std::string&, VipController&)> onTold;
    // Declared last, so it is destroyed first, while the members its VIPs may reach through the
    // world still exist. The same world fills all four collaborator slots.
    VipService service{{*this, *this, *this, *this}};
};

TEST(VipServiceTest, AVipBecomesAvailableOnTheFrameItsDelayHasPassedAndIsToldOnce) {
    struct Case {
        float delay;
        float frame;
        int framesToAvailable;
    };
    // The first two counts are delay divided by frame: 90 / 0.5 = 180 and 150 / 0.25 = 600. A
    // delay of 0 still needs one tick, since only Tick compares the times, and a frame of 2
    // overshoots a delay of 1 at once. The frame lengths are exact in binary, so the sums carry no
    // rounding that could shift the frame.
    for (const Case& c : {Case{90.0f, 0.5f, 180}, Case{150.0f, 0.25f, 600}, Case{0.0f, 0.5f, 1}, Case{1.0f, 2.0f, 1}}) {
        World world;
        world.delays["VIP_MONEY"] = c.delay;
        const std::shared_ptr<VipController> vip = world.service.CreateVip("VIP_MONEY");
        ASSERT_NE(vip, nullptr);
        // One tick short of the expected frame: 179 ticks of 0.5 count 89.5, still under 90. Where
        // one frame is enough the loop does not run.
        for (int frame = 1; frame < c.framesToAvailable; ++frame) world.service.Tick(c.frame);
        EXPECT_EQ(vip->Status(), eStatus::NONE) << "delay " << c.delay;
        EXPECT_THAT(world.lines, IsEmpty());
        world.service.Tick(c.frame);
        EXPECT_EQ(vip->Status(), eStatus::AVAILABLE) << "delay " << c.delay;
        // Taken after the change, because Tick returns early for any status but NONE and this sum
        // must then stand still.
        const float counted = vip->Model().timeElapsed;
        for (int frame = 0; frame < 10; ++frame) world.service.Tick(c.frame);
        EXPECT_THAT(world.lines, ElementsAre("show", "available")) << "told once, however long it waits";
        EXPECT_EQ(vip->Model().timeElapsed, counted) << "an available VIP counts no more time";
    }
}

TEST(VipServiceTest, AVipThatMayNotBecomeAvailableGoesOnCountingUntilItMay) {
    World world;
    world.canBecome = false;
    const std::shared_ptr<VipController> vip = world.service.CreateVip("VIP_SOON");
    for (int frame = 0; frame < 4; ++frame) world.service.Tick(0.5f);
    EXPECT_EQ(vip->Status(), eStatus::NONE);
    // Four frames of 0.5 make 2.0, already past the delay of 1.0, so only the condition holds the
    // VIP back. The count is kept, and the next tick after the condition turns true is enough.
    EXPECT_EQ(vip->Model().timeElapsed, 2.0f);
    world.canBecome = true;
    world.service.Tick(0.5f);
    EXPECT_EQ(vip->Status(), eStatus::AVAILABLE);
}

TEST(VipServiceTest, EachStatusChangeHappensOnceAndTellsAfterTheFigure) {
    World world;
    const std::shared_ptr<VipController> vip = world.service.CreateVip("VIP_MONEY");
    // Called directly, with no time counted: the delay is checked in Tick alone. Each second call
    // meets its own target status and adds no line.
    vip->Available();
    vip->Available();
    vip->Claim();
    vip->Claim();
    // A claimed VIP can still be dismissed, since only a repeat of the same status is refused;
    // hence the second "hide" in the expected lines.
    vip->Dismiss();
    vip->Dismiss();
    EXPECT_THAT(world.lines, ElementsAre("show", "available", "hide", "claimed", "hide", "dismissed"));

    World noFigure;
    // GetView now returns null, so the status change skips the figure and goes straight to the
    // listener.
    noFigure.hasView = false;
    const std::shared_ptr<VipController> unseen = noFigure.service.CreateVip("VIP_MONEY");
    unseen->Available();
    unseen->Dismiss();
    EXPECT_THAT(noFigure.lines, ElementsAre("available", "dismissed")) << "a VIP without a figure is still told";
}

TEST(VipServiceTest, ANewVipStartsAfreshInPlayAndAMissingPieceMakesNone) {
    World world;
    const std::shared_ptr<VipController> vip = world.service.CreateVip("VIP_MONEY");
    ASSERT_NE(vip, nullptr);
    // The model factory above hands over AVAILABLE and 1000 seconds, so NONE and 0 here show that
    // CreateVip reset the VIP.
    EXPECT_EQ(vip->Status(), eStatus::NONE);
    EXPECT_EQ(vip->Model().timeElapsed, 0.0f);
    EXPECT_EQ(vip->Model().staticModel->id, "VIP_MONEY");
    EXPECT_THAT(world.service.VipControllers(), ElementsAre(vip));

    struct Case {
        std::string id;
        std::function<void(World&)> spoil;
        std::string logged;
    };
    // One case for each early return of CreateVip, in the order it meets them: no row, no model,
    // no controller. The expected texts leave out the common ending of the messages.
    const std::vector<Case> cases{
        {"VIP_GEMS", [](World&) {}, "#Vip# No VIP row VIP_GEMS"},
        {"VIP_MONEY", [](World& w) { w.makesModels = false; }, "#Vip# The VIP row VIP_MONEY makes no model"},
        {"VIP_MONEY", [](World& w) { w.makesControllers = false; }, "#Vip# The VIP row VIP_MONEY makes no controller"},
    };
    for (const Case& c : cases) {
        World spoilt;
        c.spoil(spoilt);
        // Has to exist before CreateVip runs, since the error is logged during that call; a new
        // one per case keeps the messages apart.
        Platform::Engine::LogCapture log;
        EXPECT_EQ(spoilt.service.CreateVip(c.id), nullptr) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged, Platform::Engine::LogType::Error)) << c.logged;
        EXPECT_THAT(spoilt.service.VipControllers(), IsEmpty());
    }
}

TEST(VipServiceTest, AVipTakenOutOfPlayByItsOwnListenerLivesUntilItsStatusChangeReturns) {
    for (const bool claim : {true, false}) {
        World world;
        // A weak pointer, so that the test itself does not keep the VIP alive and can see when its
        // last owner lets go.
        std::weak_ptr<VipController> first = world.service.CreateVip("VIP_MONEY");
        std::shared_ptr<VipController> next;
        // As the game does: the VIP that leaves is taken out, and a new one put in its place.
        world.onTold = [&](const std::string& what, VipController& vip) {
            // Removing and creating tell the listener nothing, so the hook does not set itself off
            // again.
            if (what == "available") return;
            world.service.RemoveVip(vip);
            next = world.service.CreateVip("VIP_MONEY");
            // The status was CLAIMED or DIMISSED when the listener was called; the removal reset
            // it, and the status change writes nothing more afterwards.
            EXPECT_EQ(vip.Status(), eStatus::NONE) << "taken out, it is put back to NONE";
        };
        if (claim)
            first.lock()->Claim();
        else
            first.lock()->Dismiss();
        EXPECT_TRUE(first.expired()) << "nobody holds the VIP that left";
        EXPECT_THAT(world.service.VipControllers(), ElementsAre(next));
    }
}

TEST(VipServiceTest, TheTickPassesOverAVipAnotherOneTookOutOfPlay) {
    World world;
    // Longer than the single frame of 1.0 below, so this VIP could not become available in that
    // frame even if it were ticked.
    world.delays["VIP_LATE"] = 1.5f;
    // Creation order is tick order, so this VIP has to come first for its listener call to remove
    // the other before that one's turn.
    const std::shared_ptr<VipController> soon = world.service.CreateVip("VIP_SOON");
    const std::shared_ptr<VipController> late = world.service.CreateVip("VIP_LATE");
    world.onTold = [&](const std::string& what, VipController&) {
        if (what == "available") world.service.RemoveVip(*late);
    };
    world.service.Tick(1.0f);
    EXPECT_EQ(soon->Status(), eStatus::AVAILABLE);
    // Removal resets the time to 0, and a tick after it would have left 1.0 here.
    EXPECT_EQ(late->Model().timeElapsed, 0.0f) << "out of play before its turn in the frame";
    EXPECT_THAT(world.service.VipControllers(), ElementsAre(soon));
    // The VIP is still held by the test but no longer listed, so the lookup fails and the call
    // returns early.
    world.service.RemoveVip(*late);
    EXPECT_THAT(world.service.VipControllers(), ElementsAre(soon)) << "a VIP not in play is left alone";
}

TEST(VipServiceTest, DisposingAndInitialisingLeaveNoVipInPlay) {
    World world;
    const std::shared_ptr<VipController> vip = world.service.CreateVip("VIP_SOON");
    // The time equals the delay of 1.0 exactly, which is enough.
    world.service.Tick(1.0f);
    ASSERT_EQ(vip->Status(), eStatus::AVAILABLE);
    world.service.Dispose();
    EXPECT_THAT(world.service.VipControllers(), IsEmpty());
    // The test's own pointer keeps the VIP readable after the service has dropped it, which is how
    // the reset can be seen.
    EXPECT_EQ(vip->Status(), eStatus::NONE);
    EXPECT_EQ(vip->Model().timeElapsed, 0.0f);

    world.service.CreateVip("VIP_MONEY");
    // Initialize clears the list as Dispose does, so a VIP created before it does not stay in
    // play.
    world.service.Initialize();
    EXPECT_THAT(world.service.VipControllers(), IsEmpty());
}

} // namespace

// The game's VIP visitors as the installer binds them over the game data: a VIP comes after its drawn delay of
// play time, is handed to the UI once with the notification, and when it is claimed or sent away leaves play for a
// new one whose reward is that of the rank and profits bonus of the moment.

#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Root/Testing/CallTrace.h"
#include "Game/Root/Testing/RecordingSound.h"
#include "Game/Root/Testing/RecordingUi.h"
#include "Game/Vip/BrovanVipView.h"
#include "Game/Vip/BrovanVipViewProvider.h"
#include "Game/Vip/VipGameInstaller.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipService.h"
#include "Modules/Vip/Runtime/Primary/IBrovanVipService.h"
#include "packages/vip/Runtime/Primary/VipService.h"
#include "packages/vip/Runtime/Secondary/IVipView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Strings = std::vector<std::string>;
using Tamsel::Vip::eStatus;
using ::testing::ElementsAre;

// Stands in for the prestige module. Tests replace the rank between steps, or set it to null for a
// player without one; the default pays 100.
struct Ranks : Prestige::IPrestigeRankProvider {
    std::shared_ptr<Prestige::PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const override {
        return rank;
    }
    std::shared_ptr<Prestige::PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const override {
        return nullptr;
    }
    std::shared_ptr<Prestige::PrestigeRankStaticModel> rank = Rank(100.0f);

    static std::shared_ptr<Prestige::PrestigeRankStaticModel> Rank(float vipAmount) {
        auto rank = std::make_shared<Prestige::PrestigeRankStaticModel>();
        rank->id = "RANK";
        rank->vipAmount = vipAmount;
        return rank;
    }
};

// The VIP row of the demo firm, the game's VIPs over it, a recording UI and sounds, and a scene with the view.
struct Firm {
    // The default row gives a wait of 60 plus 30 or 90 seconds and a multiplier of 1 or 2. The
    // game data, the scene's view and the bindings are all in place before the installer runs and
    // the service is resolved.
    explicit Firm(std::uint64_t seed, const std::string& row = R"({"id":"VIP_MONEY","initialDelay":60,
                                                                  "delay":[30,90],"multiplier":[1,2]})")
        : random(seed) {
        const std::string data = R"({"gameData":{"vips":{"VIP_MONEY":)" + row + "}}}";
        // The model takes the data along with its MD5, so the sum is made by the same signer that
        // the model's services hold.
        EXPECT_TRUE(staticModel.SetAndSave("vips.json", services.signer.Md5(data), data));
        world.CreateObject("Vip", world.CreateScene("Game")).AddComponent<Game::Vip::BrovanVipView>();
        container.Bind<Game::BrovanGameStaticModel>().FromInstance(staticModel);
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Platform::Engine::Random>().FromInstance(random);
        container.Bind<Prestige::IPrestigeRankProvider>().FromInstance(ranks);
        container.Bind<Game::Bonuses::BrovanBonusesService>().FromInstance(bonuses.service);
        container.Bind<Game::UI::IBrovanUISystem>().FromInstance(ui);
        container.Bind<Tamsel::Core::Audio::ISoundService>().FromInstance(sound);
        Game::Vip::VipGameInstaller().InstallBindings(container);
        service = &container.Resolve<Vip::BrovanVipService>();
        // Initialize alone brings no VIP into play; each test calls CreateDefaultVip when it wants
        // one.
        service->Initialize();
    }

    // The VIP in play: there is one at any time once play has started.
    std::shared_ptr<Vip::BrovanVipController> Vip() const {
        const auto& vips = service->VipControllers();
        // A wrong count is recorded as a failure but does not stop the test, hence the check for
        // an empty list below.
        EXPECT_EQ(vips.size(), 1u);
        return vips.empty() ? nullptr : std::dynamic_pointer_cast<Vip::BrovanVipController>(vips.front());
    }
    // Frames of half a second until the VIP comes; the play time it took (-1 when it did not within 10 minutes).
    float PlayUntilAvailable() {
        // 1200 frames of 0.5 s are the 10 minutes. A wait of 90 s ends at frame 180, and the
        // status is read after the tick, so that frame counts.
        for (int frame = 1; frame <= 1200; ++frame) {
            service->Tick(0.5f);
            if (Vip()->Status() == eStatus::AVAILABLE) return 0.5f * static_cast<float>(frame);
        }
        return -1.0f;
    }
    // Keeps just the calls that the VIP events cause, in the order they were made.
    Strings Told() const { return calls.Only({"ui ShowVipButton", "ui HideVipButton", "sound"}); }

    // The order of the members matters: the model is built from these services, the recorders from
    // the trace, and the container comes after the objects bound in it, so it is destroyed before
    // them.
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Game::BrovanGameStaticModel staticModel{services.Services()};
    Platform::Engine::World world;
    Platform::Engine::Random random;
    Ranks ranks;
    Game::Bonuses::Testing::BonusesTestWorld bonuses;
    Game::Testing::CallTrace calls;
    Game::Testing::RecordingUi ui{calls, "ui"};
    Game::Testing::RecordingSound sound{calls, "sound"};
    Platform::DI::DiContainer container;
    Vip::BrovanVipService* service = nullptr;
};

TEST(VipGameTest, OneServiceAnswersForTheGameThePackageAndTheGameRoot) {
    Firm firm(1);
    // The static_cast moves the pointer to the matching base, so equal addresses prove that one
    // object stands behind each binding.
    EXPECT_EQ(&firm.container.Resolve<Vip::IBrovanVipService>(), static_cast<Vip::IBrovanVipService*>(firm.service));
    EXPECT_EQ(&firm.container.Resolve<Tamsel::Vip::VipService>(), static_cast<Tamsel::Vip::VipService*>(firm.service));
}

TEST(VipGameTest, AVipComesAfterNinetyOrAHundredAndFiftySecondsOfPlayEvenUnderAMenuAndIsHandedToTheUiOnce) {
    std::set<float> seen;
    // Twelve seeds are tried so that both delays get drawn; the set compared at the end needs each
    // of them and allows no other.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Firm firm(seed);
        firm.service->CreateDefaultVip();
        // The welcome-back menu stays open while the VIP comes: play time counts under menus.
        firm.calls.closeMenusAtOnce = false;
        firm.ui.SetDataAndShowMenu(nullptr);
        const float at = firm.PlayUntilAvailable();
        EXPECT_EQ(firm.calls.openMenus.size(), 1u);
        seen.insert(at);
        const auto vip = firm.Vip();
        // Half a minute more in play must not announce the waiting VIP a second time.
        firm.service->Tick(30.0f);
        // A rank amount of 100 without a bonus, times a multiplier of 1 or 2, gives 100 or 200.
        const std::string reward = std::to_string(static_cast<long long>(vip->GetRewardAmount()));
        EXPECT_TRUE(reward == "100" || reward == "200") << reward;
        EXPECT_THAT(firm.Told(), ElementsAre("ui ShowVipButton " + reward, "sound PlaySound ui_notification"))
            << "told once, however long it waits";
        EXPECT_EQ(firm.ui.shownVip.lock(), vip);
    }
    // 60 + 30 = 90 and 60 + 90 = 150. Comparing floats exactly works because multiples of 0.5 of
    // this size have no rounding error.
    EXPECT_EQ(seen, (std::set<float>{90.0f, 150.0f}));
}

TEST(VipGameTest, AClaimOrADismissalSchedulesANewVipWithTheRewardOfThatMoment) {
    for (const bool claim : {true, false}) {
        Firm firm(3);
        firm.service->CreateDefaultVip();
        ASSERT_GT(firm.PlayUntilAvailable(), 0.0f);
        // Held weakly so that the test does not keep the VIP alive itself; otherwise the expired()
        // check could not succeed.
        const std::weak_ptr<Vip::BrovanVipController> first = firm.Vip();

        // Rank and bonus change while the first VIP still waits, so the next one's amount shows
        // whether it was worked out from the new values.
        firm.ranks.rank = Ranks::Rank(300.0f);
        firm.bonuses.managers.Hire("MOTHER", "Profits", 0.5f);
        if (claim)
            first.lock()->Claim();
        else
            first.lock()->Dismiss();
        // The pointer locked for the call is gone by the end of that statement, so an owner left
        // now would be the service or another holder.
        EXPECT_TRUE(first.expired()) << "out of play, and the UI forgets it";
        EXPECT_EQ(firm.ui.shownVip.lock(), nullptr);
        EXPECT_EQ(firm.Told().back(), "ui HideVipButton");

        const auto next = firm.Vip();
        EXPECT_EQ(next->Status(), eStatus::NONE);
        // Nothing ticks between the first VIP's leaving and this check, so the new one has to
        // start from zero.
        EXPECT_EQ(next->Model().timeElapsed, 0.0f);
        // 300 * (1 + 0.5) = 450 is the amount before the multiplier; dividing by it leaves the
        // multiplier drawn, 1 or 2.
        const float nextMultiplier = next->GetRewardAmount() / 450.0f;
        EXPECT_TRUE(nextMultiplier == 1.0f || nextMultiplier == 2.0f) << next->GetRewardAmount();
        EXPECT_GT(firm.PlayUntilAvailable(), 0.0f) << "the next one comes in its turn";
    }
}

TEST(VipGameTest, NoMultiplierPaysNothingAndNoRankPaysNothingLogged) {
    // With empty lists nothing is drawn: the delay adds 0 to the initial 10 seconds, and the
    // reward comes out as 0 although the rank pays 100.
    Firm empty(1, R"({"id":"VIP_MONEY","initialDelay":10,"delay":[],"multiplier":[]})");
    empty.service->CreateDefaultVip();
    EXPECT_EQ(empty.PlayUntilAvailable(), 10.0f) << "no delay to draw: the initial delay alone";
    EXPECT_EQ(empty.Vip()->GetRewardAmount(), 0.0f);

    Firm rankless(1);
    rankless.ranks.rank = nullptr;
    // Capturing starts before the VIP is made, so the error is caught whether the amount is worked
    // out then or when it is read.
    Platform::Engine::LogCapture log;
    rankless.service->CreateDefaultVip();
    EXPECT_EQ(rankless.Vip()->GetRewardAmount(), 0.0f);
    EXPECT_TRUE(log.Contains("#Vip# No prestige rank: the VIP pays nothing", Platform::Engine::LogType::Error));
}

TEST(VipGameTest, ANewStartDropsTheVipInPlayAndCountsTheNextFromZero) {
    Firm firm(2);
    firm.service->CreateDefaultVip();
    ASSERT_GT(firm.PlayUntilAvailable(), 0.0f);
    // A weak pointer again, so that expired() shows whether the restart let go of the VIP.
    const std::weak_ptr<Vip::BrovanVipController> available = firm.Vip();
    firm.service->Dispose();
    firm.service->Initialize();
    EXPECT_TRUE(available.expired());
    // The restart leaves play empty: a new VIP needs its own CreateDefaultVip, as at the first
    // start.
    EXPECT_TRUE(firm.service->VipControllers().empty());
    firm.service->CreateDefaultVip();
    EXPECT_EQ(firm.Vip()->Status(), eStatus::NONE);
    EXPECT_EQ(firm.Vip()->Model().timeElapsed, 0.0f);
}

TEST(VipGameTest, TheViewIsTheScenesAndOutlivingItsSceneDoesNoHarm) {
    Platform::Engine::World world;
    Platform::Engine::Scene& scene = world.CreateScene("Game");
    Game::Vip::BrovanVipViewProvider none(&world);
    Platform::Engine::LogCapture log;
    // The world has a scene but no view in it yet, so the provider warns and returns null; the
    // null world below ends the same way.
    EXPECT_EQ(none.GetView(), nullptr);
    EXPECT_TRUE(log.Contains("#Vip# No VIP view in the scene", Platform::Engine::LogType::Warning));
    EXPECT_EQ(Game::Vip::BrovanVipViewProvider(nullptr).GetView(), nullptr);

    Platform::Engine::SceneObject& object = world.CreateObject("Vip", scene);
    object.AddComponent<Game::Vip::BrovanVipView>();
    // Made inactive before the lookup, to show that the search covers inactive objects.
    object.SetActive(false);
    const std::shared_ptr<Tamsel::Vip::IVipView> view = Game::Vip::BrovanVipViewProvider(&world).GetView();
    ASSERT_NE(view, nullptr) << "found while inactive too";
    view->Show();
    // Unloading destroys the component while the wrapper lives on; the calls after it find no view
    // and do nothing.
    world.UnloadScene(scene);
    view->Show();
    view->Hide();
}

} // namespace

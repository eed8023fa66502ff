// The shop's pack rules and the menus' facade over packs of the tests' own: "master_pack" lists four managers,
// "starter_pack" two, "gems_pack" none and gives gems and builders, "no_ads" one manager; "free_pack" gives nothing.
#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Server/Testing/FrameworkGameModels.h"
#include "Game/Builders/UIBuildersAdapter.h"
#include "Game/Managers/UIManagersAdapter.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Model/Rows/BrovanManagerStaticModel.h"
#include "Game/Purchases/Testing/NoPurchases.h"
#include "Game/Shop/ShopItemAvailabilityService.h"
#include "Game/Shop/ShopPackGrant.h"
#include "Game/Shop/ShopRestoredPurchaseListener.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Game/Save/HeldRootSaveService.h"
#include "Game/UI/IGenericPopupController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/Shop/Runtime/Primary/ShopService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/managers/Runtime/Testing/FixedManagerStaticModels.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Strings = std::vector<std::string>;

// Video service whose one adjustable answer is HasNoAdsVisible, the only question the availability
// rules ask of it.
struct NoAdsOffer : Tamsel::Brovan::Video::IVideoService {
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return false; }
    bool HasNoAds() const override { return false; }
    bool HasNoAdsVisible() const override { return visible; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string&, Tamsel::Brovan::Video::IVideoEventsListener&) override {}
    void Tick(float) override {}
    bool visible = false;
};

// Builder service without a single builder. Tests flip atMaximum, which reaches the shop adapter
// through UIBuildersAdapter when it asks whether a pack's builders are still wanted.
struct Teams : Tamsel::Brovan::Builders::IBuildersService {
    using Builder = Tamsel::Brovan::Builders::BuilderController;
    int MaxBuilders() const override { return 3; }
    std::vector<Builder*> Builders() const override { return {}; }
    std::vector<Builder*> IdleBuilders() const override { return {}; }
    Builder* AnyIdle() const override { return nullptr; }
    bool ThereIsAnyIdle() const override { return false; }
    std::vector<Builder*> BusyBuilders() const override { return {}; }
    bool HasMaxBuilders() const override { return atMaximum; }
    void Initialize() override {}
    void StartService() override {}
    Builder* CreateBuilder(const std::string&) override { return nullptr; }
    bool PutToWork(Builder*, Tamsel::Zones::ZoneController&) override { return false; }
    bool ReleaseFromZone(const Tamsel::Zones::ZoneController&) override { return false; }
    bool AreEnoughBuildersIdle(int) const override { return false; }
    void Dispose() override {}
    bool atMaximum = false;
};

// The facade ends each pack as the test says, at once; the adapter's steps are what is checked.
struct AnsweredPurchases : Purchases::Testing::NoPurchases {
    void PurchaseInApp(const Purchases::InAppData& data, std::function<void()> success, std::function<void()> fail,
                       std::function<void()> cancel) override {
        // Recorded before the step runs, so the request shows whatever its outcome.
        asked.push_back(data.id + " from " + data.context);
        // 1 picks success, 2 fail and any other value cancel; the tests use -1 for that.
        std::function<void()>& step = answer == 1 ? success : answer == 2 ? fail : cancel;
        if (step) step();
    }
    int answer = 1;
    Strings asked;
};

struct Popup : UI::IGenericPopupController {
    void ShowMenu(const std::string& title, const std::string& message, const std::string& confirm,
                  std::function<void()> onConfirm, bool showCloseButton, bool showIcon,
                  const std::string& iconSprite) override {
        // Folds a call into one line so that a test can compare the whole popup at once. Flags
        // that are false leave no trace, and the sprite name is joined on without a separator, so
        // a line ending in " | icon" had no name given.
        shown.push_back(title + " | " + message + " | " + confirm + (onConfirm ? " | confirm step" : "") +
                        (showCloseButton ? " | close" : "") + (showIcon ? " | icon" : "") + iconSprite);
    }
    Strings shown;
};

// Wires the real managers service, shop service, availability rules, pack grant and adapter over
// rows it adds itself, with fakes at the edges for video, builders, purchases, popup and
// analytics. A test sets the held managers and the fakes' flags, then calls the adapter as a menu
// would.
class ShopWorld : public ::testing::Test {
protected:
    ShopWorld() {
        for (const char* id : {"RAVEN", "MOTHER", "ASHLEY", "RICKY", "NO_ADS"})
            managerRows.Add<BrovanManagerStaticModel>(id, "Profits", 0.5f);
        // The manager rows are added first, so the ids listed by the packs below exist by the time
        // the service is initialised.
        managers.InjectDependencies(managerRows, nullptr, nullptr);
        managers.Initialize();
        Pack("master_pack", {"RAVEN", "MOTHER", "ASHLEY", "RICKY"}, {{"gems", 500}, {"builder", 1}});
        Pack("starter_pack", {"RAVEN", "MOTHER"}, {{"gems", 100}});
        Pack("gems_pack", {}, {{"gems", 200}, {"builder", 1}, {"gems", 50}});
        // "advanced_pack" gets no row although the table of minimums names it; the availability
        // test relies on that.
        Pack("no_ads", {"NO_ADS"}, {});
        Pack("free_pack", {"RICKY"}, {});
    }
    void Pack(const std::string& id, Strings listed, std::vector<std::pair<std::string, int>> slots) {
        auto row = std::make_shared<BrovanInAppStaticModel>();
        row->id = id;
        row->managers = std::move(listed);
        // Pointers to the numbered fields let one loop fill them. Slots past the given list get
        // "-" and 0, which match no reward asked for; entries past the third are dropped.
        std::string* resources[] = {&row->resource1, &row->resource2, &row->resource3};
        int* amounts[] = {&row->amount1, &row->amount2, &row->amount3};
        for (std::size_t slot = 0; slot < 3; ++slot) {
            *resources[slot] = slot < slots.size() ? slots[slot].first : "-";
            *amounts[slot] = slot < slots.size() ? slots[slot].second : 0;
        }
        gameData.SetInApp(id, row);
    }
    // Replaces the held managers instead of adding to them. The availability cases depend on it:
    // "master_pack" goes from three held to two and comes back on offer.
    void Hold(const Strings& ids) { managers.Load({ids}); }
    std::shared_ptr<const BrovanInAppStaticModel> Of(const std::string& id) const {
        return adapter.GetInAppStaticModel(id);
    }
    // The gems gained as the analytics heard them, "id amount" each.
    Strings GemsGained() const {
        // A line reads like "IAP master_pack 500": the event's second category, its name and its
        // value. Events of other kinds are skipped. A gain without a value would show as -1, which
        // no real gain can, since the grant reports only amounts above 0.
        Strings lines;
        for (const auto& e : analytics.Events())
            if (const auto* gain = dynamic_cast<const Tamsel::Analytics::GainHardCoinEvent*>(e.get()))
                lines.push_back(gain->Categories.at(1) + " " + gain->Name + " " +
                                std::to_string(static_cast<int>(gain->Value.value_or(-1))));
        return lines;
    }

    // Members are built in this order and destroyed in reverse, and later ones refer to earlier
    // ones. Something new must stand below what it uses, as the grant stands below managersAdapter
    // and analytics.
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Tamsel::Core::Tests::CatalogueStaticModel gameData{services.Services()};
    Tamsel::Managers::Testing::FixedManagerStaticModels managerRows;
    Tamsel::Managers::ManagersService managers;
    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    Managers::UIManagersAdapter managersAdapter{{managers, managerRows, nullptr, &season, nullptr}};
    NoAdsOffer video;
    Teams teams;
    Builders::UIBuildersAdapter builders{teams};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Shop::ShopPackGrant grant{managersAdapter, &analytics};
    AnsweredPurchases purchases;
    Popup popup;
    Shop::ShopItemAvailabilityService availability{gameData, managers, &video};
    Tamsel::Brovan::Shop::ShopService shop{availability, gameData, nullptr};
    // The last collaborator is the asset provider. It is null, so sprite lookups give null in
    // these tests.
    Shop::UIShopAdapter adapter{{shop, managers, grant, gameData, purchases, popup, &builders, nullptr}};
};

TEST_F(ShopWorld, APackIsOnOfferWhileItStillGivesItsMinimumOfNewManagers) {
    struct Case {
        const char* pack;
        Strings held;
        bool noAdsShown;
        bool onOffer;
    };
    // The cases sit on both sides of the minimums. "master_pack" needs 2 new managers of its 4:
    // three held leave 1, off offer, and two held leave 2, on offer. "starter_pack" needs 0 and
    // stays on offer with both held. "no_ads" needs the offer shown and its one manager still
    // missing. "advanced_pack" is refused for want of a row, while "unknown_pack" is outside the
    // table and passes without one.
    const Case cases[] = {
        {"master_pack", {"RAVEN", "MOTHER", "ASHLEY"}, false, false},
        {"master_pack", {"RAVEN", "MOTHER"}, false, true},
        {"starter_pack", {"RAVEN", "MOTHER"}, false, true},
        {"starter_pack", {}, false, true},
        {"gems_pack", {}, false, true},
        {"no_ads", {}, false, false},
        {"no_ads", {}, true, true},
        {"no_ads", {"NO_ADS"}, true, false},
        {"advanced_pack", {}, false, false},
        {"unknown_pack", {}, false, true},
    };
    for (const Case& c : cases) {
        // Both inputs are set anew for each case, so the order of the cases does not matter.
        Hold(c.held);
        video.visible = c.noAdsShown;
        EXPECT_EQ(adapter.IsInAppAvailable(c.pack), c.onOffer)
            << c.pack << " with " << c.held.size() << " held, no-ads offer " << c.noAdsShown;
    }
    // The last case left nobody held, so "no_ads" meets its minimum with 1 - 0 = 1 and the refusal
    // can only come from the missing video service.
    const Shop::ShopItemAvailabilityService withoutVideo{gameData, managers, nullptr};
    EXPECT_FALSE(withoutVideo.IsAvailable("no_ads"));
}

TEST_F(ShopWorld, APacksContentIsHadWhenEveryManagerIsHeldAndItsBuildersAreFull) {
    Hold({"RAVEN", "MOTHER", "ASHLEY", "RICKY"});
    EXPECT_TRUE(adapter.HasAllInAppManagers(Of("master_pack").get()));
    EXPECT_FALSE(adapter.HasAllInAppContent(Of("master_pack").get())) << "its builder is still to be had";
    // Nothing else changes between the two checks of "master_pack", so the turn from false to true
    // comes from the builder teams alone.
    teams.atMaximum = true;
    EXPECT_TRUE(adapter.HasAllInAppContent(Of("master_pack").get()));
    EXPECT_TRUE(adapter.HasAllInAppContent(Of("starter_pack").get())) << "no builders to want";
    // Without its own rule for an empty list, a check that every listed manager is held would be
    // true here.
    EXPECT_FALSE(adapter.HasAllInAppManagers(Of("gems_pack").get())) << "a pack without managers";
    EXPECT_FALSE(adapter.HasAllInAppContent(Of("gems_pack").get()));
    EXPECT_FALSE(adapter.HasAllInAppContent(nullptr));
    // One of the two managers listed by "starter_pack" is not enough.
    Hold({"RAVEN"});
    EXPECT_FALSE(adapter.HasAllInAppManagers(Of("starter_pack").get()));

    // The first and third slots add up, 200 + 50; the builder slot between them is left out.
    EXPECT_EQ(adapter.GetGemsReward(Of("gems_pack").get()), 250) << "every slot of the resource";
    EXPECT_EQ(adapter.GetBuildersReward(Of("gems_pack").get()), 1);
    EXPECT_EQ(adapter.GetGemsReward(Of("no_ads").get()), 0);
    EXPECT_EQ(adapter.GetGemsReward(nullptr), 0);
    EXPECT_EQ(adapter.GetInAppStaticModel("ghost"), nullptr);
    EXPECT_EQ(adapter.GetBuildersIcon(), nullptr) << "no asset provider";
}

TEST_F(ShopWorld, ABoughtPackHiresItsManagersReportsItsGemsThenRunsTheCallersStep) {
    // One of the four is already held, so the grant meets a mix of held and new managers and must
    // still end with all four.
    Hold({"RAVEN"});
    Strings told;
    // The step looks at the managers at the moment it runs, so the text it records shows that the
    // hiring came first.
    adapter.PurchaseInApp({"master_pack", "shop"}, [&] {
        told.push_back(adapter.HasAllInAppManagers(Of("master_pack").get()) ? "bought, all four hired" : "bought");
    });
    EXPECT_EQ(purchases.asked, (Strings{"master_pack from shop"}));
    EXPECT_EQ(told, (Strings{"bought, all four hired"}));
    EXPECT_EQ(GemsGained(), (Strings{"IAP master_pack 500"}));
    EXPECT_TRUE(popup.shown.empty());

    // Drops the 500 gems reported above, which would otherwise count against the next purchase.
    // That purchase also passes no success step, which the adapter has to accept.
    analytics.Clear();
    adapter.PurchaseInApp({"free_pack", "sale"}, nullptr);
    EXPECT_TRUE(GemsGained().empty()) << "no gems, no gain";
    EXPECT_TRUE(managers.HasManager("RICKY"));
}

TEST_F(ShopWorld, ARefusedOrCancelledPackShowsTheErrorPopupAndHiresNobody) {
    // 2 takes the fail path and -1 the cancel path; both must end in the same popup.
    for (int answer : {2, -1}) {
        SCOPED_TRACE(answer);
        purchases.answer = answer;
        // The popup is shared by both rounds; without the clear the second would find two lines
        // instead of one.
        popup.shown.clear();
        bool told = false;
        adapter.PurchaseInApp({"master_pack", "shop"}, [&] { told = true; });
        using Platform::Localization::Localization;
        // The expected texts go through the same localisation lookups as the adapter's, so the
        // check does not hang on the wording they return.
        EXPECT_EQ(popup.shown, (Strings{Localization::GetText("UI_CONNECTION_ERROR_TITLE", "UI") + " | " +
                                        Localization::GetText("UI_PURCHASE_ERROR_DESCRIPTION", "UI") + " | " +
                                        Localization::GetText("UI_CONTINUE", "UI") + " | icon"}))
            << "no confirm step, no close button, the popup's own icon";
        // No part of the success path may have run: not the caller's step, the hiring or the gain.
        EXPECT_FALSE(told);
        EXPECT_FALSE(managers.HasManager("RAVEN"));
        EXPECT_TRUE(GemsGained().empty());
    }
}

TEST_F(ShopWorld, APackOfAnEarlierRunIsFinishedOnTheDeviceThenSaved) {
    HeldRootSaveService save;
    // Built on the fixture's own grant, so its effects show in the same managers and analytics
    // that the purchase tests read.
    Shop::ShopRestoredPurchaseListener restored{grant, save};
    restored.OnPurchaseRestored(*Of("starter_pack"));
    EXPECT_TRUE(managers.HasManager("RAVEN") && managers.HasManager("MOTHER"));
    EXPECT_EQ(GemsGained(), (Strings{"IAP starter_pack 100"}));
    EXPECT_EQ(save.forcedSaves, 1);
    // An object of the base type itself, so the listener's dynamic_cast gives null and the grant
    // receives no pack.
    Tamsel::Core::Game::Base::Model::InAppStaticModel framework;
    framework.id = "plain";
    restored.OnPurchaseRestored(framework);
    EXPECT_EQ(save.forcedSaves, 2) << "a row not of the game's kind hires nobody and is still saved";
}

} // namespace

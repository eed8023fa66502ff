// The season's facade over a season on a clock the test moves and a profile it sets: what counts as claimed,
// completed and how far along, the times left, the prizes' texts and icons by kind in the shipped English
// tables, the offers' keys, colours and sprites, the pending prizes shown through the season menus, the
// special-case menu's buy button, and the post-season offer bought by the remote settings' product.

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Services/SeasonPrizeUIDataProviders.h"
#include "Game/Season/Services/SeasonUIAdapter.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Season/Runtime/Testing/SeasonRig.h"
#include "Modules/Skills/Runtime/Testing/QuietSkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/InstantSkillController.h"
#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Engine/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season {
namespace {

using Brovan::Season::SeasonPrizeModel;
using Brovan::Season::Testing::SeasonRig;
using Strings = std::vector<std::string>;

// Seconds in a day, as the rig's clock counts in seconds.
constexpr std::int32_t DAY = 86400;

// The game data holds just the rows that the tests look up: two post-season products, the
// manager's pack and one clue. The season's pass and pack have no row here, since the tests see
// them only as ids carried by the offers.
constexpr const char* DATA = R"({"gameData": {
  "inApps": {"post_season_pack": {"id": "post_season_pack", "sku": "store.post"},
             "post_season_pack_b": {"id": "post_season_pack_b", "sku": "store.post.b"},
             "season_manager_pack": {"id": "season_manager_pack", "sku": "store.manager", "managers": ["UNCLE"]}},
  "clues": {"SPC_01_C01": {"id": "SPC_01_C01", "clue_icon": "icon_clue_01"}}
}})";

// Track: free clue at 10, premium gems at 20, free gems at 30, free skill at 40, premium skill at 50.
std::shared_ptr<Brovan::Season::SeasonStaticModel> Row() {
    // The lists run in parallel, so index 1 in each describes the premium gems step: goal 20, no
    // id, amount 5. The two gems steps add up to 5 + 7 = 12, the starting figure for the remaining
    // gems.
    auto row = std::make_shared<Brovan::Season::SeasonStaticModel>();
    row->id = "SEASON_00";
    row->prizeTypes = {"clue", "gems", "gems", "skill", "skill"};
    row->prizeGoals = {10, 20, 30, 40, 50};
    row->prizeIds = {"SPC_01_C01", "", "", "SK_A", "SK_B"};
    row->prizeAmounts = {1, 5, 7, 1, 1};
    row->isPremiumPrize = {false, true, false, false, true};
    row->inAppId = "season_00_pass";
    // Indices into the five steps above. Index 9 has no step on purpose, to show that an offer
    // naming one past the track simply leaves it out.
    row->prizesVisibleInOffer = {1, 4, 9};
    // It differs from the visual set 2 used by the offer in the dressing test, so a sprite name
    // shows which of the two numbers it was built from.
    row->visualIndex = 3;
    return row;
}

struct Colours : Core::Game::Utils::IColorLibrary {
    Platform::Engine::Color GetAssociatedColor(std::string_view key) const override {
        // Every key gets the same black, so the colour itself proves little. The tests compare the
        // keys asked for, and the list is mutable because the lookup is const.
        asked.emplace_back(key);
        return Platform::Engine::Color::black();
    }
    mutable Strings asked;
};

// Every name has a sprite of that name, and the names asked are kept.
struct Assets : Core::Game::AssetsProviders::IAssetProvider {
    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type, bool,
                                               Core::Game::AssetsProviders::CleanType) override {
        // The name is kept before the type is checked, so a request for something other than a
        // sprite is seen as well, although it gets an empty asset.
        asked.push_back(name);
        if (type != Platform::Assets::AssetType::Of<Platform::Engine::Sprite>()) return {};
        auto sprite = std::make_shared<Platform::Engine::Sprite>();
        sprite->name = name;
        return Platform::Assets::AnyAsset::From(sprite);
    }
    bool UnloadResource(const std::string&) override { return false; }
    Strings asked;
};

// The store as far as the facade uses it: it holds the purchase until the test ends it.
struct InApps : Core::InApp::IInAppSystem {
    using Row = std::shared_ptr<const Core::Game::Base::Model::InAppStaticModel>;
    const Core::Game::Base::Model::InAppStaticModel* InApp() const override { return nullptr; }
    // This is fixed and takes no part in the outcomes tested here. The result of a purchase
    // travels in the call that End passes to the callback.
    Core::InApp::PURCHASE_RESULT LastPurchaseResult() const override { return Core::InApp::PURCHASE_RESULT::SUCCESS; }
    // The facade must buy through the other overload, whose callback carries the result of the
    // call. Reaching this one fails the test.
    void Purchase(Row, const std::string&, Core::InApp::OnPurchase) override { ADD_FAILURE(); }
    void Purchase(Row inApp, const std::string& context, Core::InApp::OnPurchaseEnds onEnds) override {
        // A missing row is written as "none", so a product id that the game data doesn't know
        // would show in the expectation rather than crash.
        bought.push_back((inApp ? inApp->id : std::string("none")) + " for " + context);
        ends = std::move(onEnds);
    }
    void Initialize() override {}
    void SetRestoredPurchaseListener(Core::InApp::IRestoredPurchaseListener*) override {}
    void End(int result) {
        Core::CallInApp call;
        call.result = result;
        // The callback is taken out before it runs, so one that starts another purchase can store
        // its own callback without replacing the function being executed. Each outcome a test
        // wants therefore needs a purchase of its own.
        auto done = std::move(ends);
        if (done) done(call);
    }
    Strings bought;
    Core::InApp::OnPurchaseEnds ends;
};

struct PendingPass : IBrovanSeasonPremiumPurchaseService {
    void RetryPendingPassRegistration() override { ++retries; }
    int retries = 0;
};

// A claim queue the test fills.
struct Claims : IBrovanSeasonPrizeClaimService {
    void Initialize() override {}
    void Dispose() override {}
    void SetClaimPrizesLocked(bool) override {}
    bool ClaimPrizesLocked() const override { return false; }
    void CheckPrizeClaim() override {}
    void EnablePrizeClaim() override {}
    // This hands out the queue itself and not a copy, so what a test pushes into pending is what
    // the facade finds.
    PendingPrizes& PendingPrizesCache() override { return pending; }
    PendingPrizes pending;
};

struct Prize : Brovan::Season::SeasonPrizeController {
    using SeasonPrizeController::SeasonPrizeController;
    void RegisterStateBeforeClaim() override {}
    void ProcessClaim(const SeasonPrizeModel&) override {}
    void SetAsClaimed() override {}
};

// The using declaration is needed because the two overrides would otherwise hide the base's other
// ShowMenu overloads from calls made on this type.
struct Ui : UI::DefaultBrovanUISystem {
    using DefaultBrovanUISystem::ShowMenu;
    void ShowMenu(const SeasonOfferContent& pass, const SeasonOfferContent& manager, const SeasonOfferContent& pack,
                  std::function<void()>) override {
        // The three ids are written in the order of the parameters, so offers passed in the wrong
        // order would change the line.
        shown.push_back("season offer menu " + pass.inAppId + " " + manager.inAppId + " " + pack.inAppId);
    }
    void ShowMenu(std::function<void()>) override { shown.push_back("post-season offer menu"); }
    Strings shown;
};

struct Card : ISeasonPremiumPurchaseEventsListener {
    explicit Card(Strings& trace) : trace(trace) {}
    void OnPurchaseSuccessful() override { trace.push_back("card hears the success"); }
    Strings& trace;
};

// One skill of the player's, of that row; its activation is never asked for here.
struct OneSkill : Brovan::Skills::Testing::QuietSkillsSystem,
                  Brovan::Skills::ISkillActivationCostService,
                  Brovan::Skills::ISkillApplicatorService,
                  Brovan::Skills::ISkillsEventsListener {
    // The object serves as all three services of its own skill. Its base classes are already built
    // when the member is initialised, so the references handed over point to live bases.
    explicit OneSkill(std::shared_ptr<Brovan::Skills::SkillStaticModel> row)
        : skill(std::make_unique<Brovan::Skills::SkillModel>(std::move(row)), {*this, *this, *this}) {}
    using QuietSkillsSystem::Find;
    Brovan::Skills::SkillController* Find(const std::string& id) const override {
        // Any id other than the row's gives null, as for a skill the player doesn't have. The
        // method is const yet returns a pointer through which the skill can be changed, which is
        // why the member is mutable.
        return id == skill.Model().staticModel->id ? &skill : nullptr;
    }
    bool CanAffordActivationCost(const Brovan::Skills::SkillController&, float) const override { return false; }
    bool SpendActivationCost(const Brovan::Skills::SkillController&, float) override { return false; }
    void ApplySkill(Brovan::Skills::SkillController&) override {}
    void DeapplySkill(Brovan::Skills::SkillController&) override {}
    void OnActivated(Brovan::Skills::SkillController&) override {}
    void OnDeactivated(Brovan::Skills::SkillController&) override {}
    void OnFinishedCooldown(Brovan::Skills::SkillController&) override {}
    mutable Brovan::Skills::InstantSkillController skill;
};

class SeasonUIAdapterTest : public ::testing::Test {
protected:
    SeasonUIAdapterTest() {
        // The data is saved together with its own MD5 signature from the same signer. If it were
        // refused, later lookups of clues and products would fail, so the setup reports that at
        // once.
        EXPECT_TRUE(data.SetAndSave("gamedata-1.json", services.signer.Md5(DATA), DATA));
        providers[BrovanSeasonConstants::PRIZE_TYPE_COINS] = std::make_unique<CoinsSeasonPrizeUIDataProvider>();
        providers[BrovanSeasonConstants::PRIZE_TYPE_CLUE] = std::make_unique<ClueSeasonPrizeUIDataProvider>(&data);
        providers[BrovanSeasonConstants::PRIZE_TYPE_ENERGY] = std::make_unique<EnergySeasonPrizeUIDataProvider>();
        providers[BrovanSeasonConstants::PRIZE_TYPE_MONEY] = std::make_unique<MoneySeasonPrizeUIDataProvider>();
        // Without a skills system or skill texts this provider can give just its fixed wording.
        // The test about a skill's own texts puts a fuller one in its place.
        providers[BrovanSeasonConstants::PRIZE_TYPE_SKILL] =
            std::make_unique<SkillSeasonPrizeUIDataProvider>(nullptr, nullptr);
    }
    // The test settings are shared by the whole process, so they are reset here. Otherwise the
    // product chosen in one test could leak into the next.
    ~SeasonUIAdapterTest() override { Brovan::Session::TestABUtils::BindSettings({}); }

    Brovan::Season::SeasonController& Season() { return rig.Season(); }
    const SeasonPrizeModel& Step(int index) { return Season().Model().prizes[static_cast<std::size_t>(index)]; }
    // The profile holds this season's claims.
    void Held(int lastFree, int lastPremium, bool pass) {
        // The season id goes in with the claims because the facade ignores claims and pass that
        // belong to another season. An index of -1 means that no step of that track has been
        // claimed.
        profile.currentSeasonId = "SEASON_00";
        profile.seasonFreePrizeIndex = lastFree;
        profile.seasonPremiumPrizeIndex = lastPremium;
        profile.seasonPremiumPassPurchased = pass;
    }
    void Queue(int steps) {
        for (int i = 0; i < steps; ++i) claims.pending.push_back(std::make_shared<Prize>(Step(i)));
    }
    // A null sprite becomes "none", so a missing icon can be compared like any other name.
    static std::string Name(const ISeasonUIAdapter::SpritePtr& sprite) { return sprite ? sprite->name : "none"; }
    // The shop's check, answering managerHad for every row and keeping the rows asked about.
    std::function<bool(const BrovanInAppStaticModel*)> HasAll() {
        // The answer is read from managerHad at the time of the call and not when the function is
        // made, so a test can change it after the facade has been built.
        return [this](const BrovanInAppStaticModel* inApp) {
            managersAsked.push_back(inApp ? inApp->id : "none");
            return managerHad;
        };
    }
    // A facade over that rig's season with the store and the menus, and nothing to dress or show with.
    SeasonUIAdapter::Collaborators Bare(SeasonRig& own) {
        // The clock and the season come from the rig passed in, while the store, menus and game
        // data are the fixture's. The fields not named here keep their defaults, so a test that
        // needs one, such as the claim queue, sets it on the returned value before building its
        // facade.
        return {.seasons = own.system,
                .data = data,
                .hasAllInAppManagers = HasAll(),
                .inApps = inApps,
                .pendingPass = pendingPass,
                .menus = menus,
                .analytics = nullptr,
                .clock = &own};
    }

    // Members are built in this order and destroyed in reverse, so each stands below what it
    // refers to: the data below the services, the profile below the json, the rig below the
    // profile and the adapter below them all.
    Core::Game::Utils::Testing::CultureScope english;
    Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel data{services.Services()};
    Json::Testing::JsonTestSystem json;
    User::BrovanUserModel profile{json.json};
    SeasonRig rig{Row(), &profile};
    std::map<std::string, std::unique_ptr<SeasonPrizeUIDataProvider>> providers;
    Colours colours;
    Assets assets;
    InApps inApps;
    PendingPass pendingPass;
    Claims claims;
    RecordingSeasonMenus menus;
    Ui ui;
    bool managerHad = false;
    Strings managersAsked;
    // The adapter is built before the fixture's constructor fills the providers. That works
    // because the lookup below searches the map at each call, and this also lets a test replace a
    // provider later.
    SeasonUIAdapter adapter{{rig.system,
                             data,
                             HasAll(),
                             inApps,
                             pendingPass,
                             menus,
                             nullptr,
                             &rig,
                             [this](const std::string& kind) -> const SeasonPrizeUIDataProvider* {
                                 // A kind without a provider gives null, which the adapter must
                                 // turn into empty texts and no icon. The "bogus" row of the texts
                                 // test relies on it.
                                 auto found = providers.find(kind);
                                 return found == providers.end() ? nullptr : found->second.get();
                             },
                             &assets,
                             &colours,
                             &rig,
                             nullptr,
                             &claims,
                             [this] { return &ui; },
                             {}}};
};

TEST_F(SeasonUIAdapterTest, ClaimsCompletionAndProgressCountOnlyOnceTheServerHoldsTheSeason) {
    rig.Start();
    // Free 0 at 10, premium 1 at 20, free 2 at 30, free 3 at 40, premium 4 at 50.
    struct Case {
        // The two strings below hold one letter for each of the five steps, with C for yes, so
        // "C-C--" means that steps 0 and 2 are claimed.
        const char* what;
        const char* profileSeason;
        int lastFree, lastPremium;
        bool pass;
        double points;
        const char* claimed;
        const char* completed;
        std::vector<float> progress;
        int remainingGems;
    };
    const Case cases[] = {
        {"another season's data counts nothing",
         "SEASON_OLD",
         4,
         4,
         true,
         25,
         "-----",
         "-----",
         {2.5f, 0.0f, 0.0f, 0.0f, 0.0f},
         12},
        {"without the pass a premium step completes by its points",
         "SEASON_00",
         0,
         -1,
         false,
         25,
         "C----",
         "CC---",
         {2.5f, 1.5f, 0.5f, 0.0f, 0.0f},
         12},
        {"and is never claimed", "SEASON_00", 2, -1, false, 45, "C-C--", "CCC--", {4.5f, 3.5f, 2.5f, 1.5f, 0.0f}, 5},
        {"with the pass the larger claimed index completes",
         "SEASON_00",
         2,
         1,
         true,
         45,
         "CCC--",
         "CCC--",
         {4.5f, 3.5f, 2.5f, 1.5f, 0.0f},
         0},
        {"nothing claimed: the first step's progress only",
         "SEASON_00",
         -1,
         -1,
         false,
         35,
         "-----",
         "-----",
         {3.5f, 0.0f, 0.0f, 0.0f, 0.0f},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields are set directly and not through Held, because the first case needs the id of
        // another season.
        profile.currentSeasonId = c.profileSeason;
        profile.seasonFreePrizeIndex = c.lastFree;
        profile.seasonPremiumPrizeIndex = c.lastPremium;
        profile.seasonPremiumPassPurchased = c.pass;
        // Progress is measured from the previous goal. At 25 points step 0 gives 25/10 = 2.5, step
        // 1 (25-10)/10 = 1.5 and step 2 (25-20)/10 = 0.5. A value can pass 1, and one below 0
        // becomes 0. A step counts only once the one before it is completed: at 45 points step 4
        // stays at 0 because step 3 is unclaimed.
        Season().SharedModel()->seasonPoints = c.points;
        std::string claimed, completed;
        std::vector<float> progress;
        for (const SeasonPrizeModel& step : adapter.GetSeasonPrizes()) {
            claimed += adapter.IsPrizeClaimed(step) ? 'C' : '-';
            // Completion is more than having the points. In the last case 35 points lie past three
            // goals, yet nothing is completed because nothing is claimed. With the pass the larger
            // claimed index decides: indices 2 and 1 complete steps 0 to 2.
            completed += adapter.IsPrizeGoalCompleted(step) ? 'C' : '-';
            progress.push_back(adapter.GetPrizeGoalProgress(step));
        }
        EXPECT_EQ(claimed, c.claimed);
        EXPECT_EQ(completed, c.completed);
        // The floats can be compared exactly, as all the expected values are whole numbers or
        // halves.
        EXPECT_EQ(progress, c.progress);
        // Claimed gems steps are subtracted from 12. With step 2 claimed 12 - 7 = 5 remain, and
        // with both claimed none.
        EXPECT_EQ(adapter.GetRemainingSeasonGems(), c.remainingGems);
        // The pass bought in another season doesn't count for this one, whatever the profile's
        // flag says.
        EXPECT_EQ(adapter.IsSeasonPassPurchased(), c.pass && std::string(c.profileSeason) == "SEASON_00");
    }
}

TEST_F(SeasonUIAdapterTest, TheOffersShowByTheSeasonsStateThePassAndTheSeasonsManager) {
    struct Case {
        const char* what;
        const char* state;
        const char* managerInApp;
        bool pass, managerHired, maxPoints;
        // One letter for each offer, in the order named here. The pack appears only in the case
        // where the pass and the manager are both still on offer, so buying either removes it too.
        const char* visible; // premium, manager, pack, post-season
    };
    const Case cases[] = {
        {"waiting", "waiting", "season_manager_pack", false, false, false, "----"},
        {"active: all three", "active", "season_manager_pack", false, false, false, "PMK-"},
        {"the pass bought", "active", "season_manager_pack", true, false, false, "-M--"},
        {"the manager hired", "active", "season_manager_pack", false, true, false, "P---"},
        {"no manager offer", "active", "", false, false, false, "P---"},
        {"the post-season hides the three", "post", "season_manager_pack", false, false, true, "---S"},
        {"the post-season offer until the top with the pass", "post", "season_manager_pack", true, false, false,
         "---S"},
        {"every point and the pass", "post", "season_manager_pack", true, false, true, "----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = Row();
        // The row is changed before the rig is made from it, so each case starts with the manager
        // offer it names.
        row->managerInApp = c.managerInApp;
        SeasonRig own{row, &profile};
        managerHad = c.managerHired;
        managersAsked.clear();
        // The facade is built while the season still waits, so its answers must follow the state
        // at the time of the question and not the state at construction.
        SeasonUIAdapter facade{Bare(own)};
        if (std::string(c.state) != "waiting") own.Start();
        if (std::string(c.state) == "post") own.EnterPostSeason();
        Held(-1, -1, c.pass);
        // 50 is the last goal of the track. The post-season offer goes away only when these points
        // and the pass come together; either one alone leaves it visible.
        if (c.maxPoints) own.Season().SharedModel()->seasonPoints = 50;
        std::string visible;
        visible += facade.ShouldPremiumOfferBeVisible() ? 'P' : '-';
        visible += facade.ShouldManagerOfferBeVisible() ? 'M' : '-';
        visible += facade.ShouldPackOfferBeVisible() ? 'K' : '-';
        visible += facade.ShouldPostSeasonOfferBeVisible() ? 'S' : '-';
        EXPECT_EQ(visible, c.visible);
        // The check must be asked about the manager pack's row. A row that wasn't found would be
        // recorded as "none" and fail here.
        for (const std::string& asked : managersAsked) EXPECT_EQ(asked, "season_manager_pack") << "the season's row";
    }
}

TEST_F(SeasonUIAdapterTest, TimesLeftFollowTheServerClockAndTheSeasonsState) {
    EXPECT_EQ(adapter.GetSeasonRemainingTime(), 0) << "waiting";
    // The number counts from one, although the id of this first season ends in 00, and it is known
    // before the season starts.
    EXPECT_EQ(adapter.GetSeasonNumber(), 1);
    rig.Start();
    // That is 7 * 86400 - 1 = 604799 seconds right after the rig starts the season.
    EXPECT_EQ(adapter.GetSeasonRemainingTime(), 7 * DAY - 1);
    EXPECT_EQ(adapter.GetPostSeasonRemainingTime(), 0) << "not in its post-season";
    rig.EnterPostSeason();
    ASSERT_TRUE(rig.system.IsPostSeasonActive());
    EXPECT_EQ(adapter.GetSeasonRemainingTime(), 0);
    const std::int64_t end = Season().Model().EndTimestamp();
    EXPECT_EQ(adapter.GetPostSeasonRemainingTime(), end - rig.now);
    // Moving the clock alone doesn't end the post-season. One second past the end gives end - (end
    // + 1) = -1, so callers must expect a negative time and not count on a floor of zero.
    rig.now = static_cast<std::int32_t>(end + 1);
    EXPECT_EQ(adapter.GetPostSeasonRemainingTime(), -1) << "until the next tick finishes it";
}

TEST_F(SeasonUIAdapterTest, EachKindsTextsAndIconsComeFromItsProvider) {
    struct Case {
        // The fields are the kind, the goal, the id, the amount, whether the step is premium and
        // its index, in that order.
        SeasonPrizeModel step;
        Strings texts; // step title, step description, offer description, claim title, subtitle, description, amount
        Strings icons; // step, claim
    };
    const Case cases[] = {
        {{"gems", 0, "", 1234, true, 1},
         {"Gems", "+1,234", "+1,234", "Gems won!", "Spend them on shorter waits and the best lawyers.", "",
          "1,234 gems"},
         {"icon_event_coins", "prizes_coins"}},
        {{"gems", 0, "", 1, true, 1},
         {"Gems", "+1", "+1", "Gems won!", "Spend them on shorter waits and the best lawyers.", "", "1 gem"},
         {"icon_event_coins", "prizes_coins"}},
        {{"clue", 0, "SPC_01_C01", 1, false, 0},
         {"New clue", "A clue for the season case", "A clue for the season case", "New clue",
          "Added to the season case file.", "A receipt from the harbour café, torn in half.", "1 clue"},
         {"icon_event_clue", "icon_clue_01"}},
        {{"energy", 0, "", 3, false, 0},
         {"More energy", "+3 max energy", "+3 max energy", "More energy", "Your energy bar grows.",
          "Your maximum energy grows by 3, and the bar is refilled.", "3 energy points"},
         {"icon_event_leadership", "prizes_leadership"}},
        {{"money", 0, "", 123456789, false, 0},
         {"Money", "+123,456,789", "+123,456,789", "Money", "Straight into the firm's vault.", "", "$123.457M"},
         {"icon_event_money", "prizes_money"}},
        {{"skill", 0, "SK_NONE", 2, false, 0},
         {"New skill", "", "", "", "Your lawyers have learned a new skill.", "", "2 skill tokens"},
         {"none", "none"}},
        {{"bogus", 0, "", 2, false, 0}, {"", "", "", "", "", "", ""}, {"none", "none"}},
    };
    for (const Case& c : cases) {
        // The amount is part of the label because two cases share the gems kind: 1 gives "1 gem"
        // and 1234 gives "1,234 gems". Money is written out in the step but shortened in the
        // amount, where 123456789 rounds to $123.457M.
        SCOPED_TRACE(c.step.type + " " + std::to_string(c.step.amount));
        // The calls follow the order of the texts listed in the case, so a changed order here
        // needs the same change in every row.
        EXPECT_EQ((Strings{adapter.GetPrizeStepTitle(c.step), adapter.GetPrizeStepDescription(c.step),
                           adapter.GetPrizeOfferDescription(c.step), adapter.GetPrizeClaimTitle(c.step),
                           adapter.GetPrizeClaimSubtitle(c.step), adapter.GetPrizeClaimDescription(c.step),
                           adapter.GetPrizeAmountFormatted(c.step)}),
                  c.texts);
        EXPECT_EQ((Strings{Name(adapter.GetPrizeStepIcon(c.step)), Name(adapter.GetPrizeClaimIcon(c.step))}), c.icons);
    }
}

TEST_F(SeasonUIAdapterTest, ASkillPrizeTellsOfItsSkillByTheSkillsOwnTextsAndRow) {
    auto row = std::make_shared<Brovan::Skills::SkillStaticModel>();
    row->id = "SK_A";
    row->type = "FASTER_GENERATOR";
    row->value = 1.5f;
    row->localizationKey = "FASTER_ARCHIVE";
    row->iconName = "icon_skill_archive";
    row->prizeIconName = "prize_skill_archive";
    OneSkill skills(row);
    // The same text adapter serves the provider and the expectations, so the prize must show the
    // very wording that the skill has elsewhere.
    Skills::UISkillAdapter texts(skills, nullptr);
    // The adapter isn't rebuilt after this replacement. It finds the new provider because it asks
    // the map again for each text and icon.
    providers[BrovanSeasonConstants::PRIZE_TYPE_SKILL] =
        std::make_unique<SkillSeasonPrizeUIDataProvider>(&skills, &texts);
    const SeasonPrizeModel step{"skill", 40, "SK_A", 1, false, 3};
    EXPECT_EQ(adapter.GetPrizeStepTitle(step), "New skill");
    EXPECT_EQ(adapter.GetPrizeClaimTitle(step), "Archive rush");
    const std::string description = texts.GetSkillDescription(skills.skill);
    // A known phrase is checked first. The comparisons below take their expected text from the
    // same adapter, and two empty strings would also have matched.
    EXPECT_NE(description.find("Archive cubicles work"), std::string::npos) << description;
    EXPECT_EQ(adapter.GetPrizeStepDescription(step), texts.GetSkillShortDescription(skills.skill));
    EXPECT_EQ(adapter.GetPrizeClaimDescription(step), description);
    EXPECT_EQ(adapter.GetPrizeAmountFormatted(step), "1 skill token");
    // The row names two icons, one for the step on the track and one for the claim, and each must
    // reach its own place.
    EXPECT_EQ(Name(adapter.GetPrizeStepIcon(step)), "icon_skill_archive");
    EXPECT_EQ(Name(adapter.GetPrizeClaimIcon(step)), "prize_skill_archive");
}

TEST(SeasonPrizeTextsTest, EachLanguageHasTheSeasonsTextsWithItsOwnNumbers) {
    struct Case {
        const char* culture;
        Platform::Localization::LanguageCode language;
        const char* gems;
        const char* energy;
    };
    const Case cases[] = {
        {"en-US", Platform::Localization::LanguageCode::EN, "1,234 gems", "+3 max energy"},
        {"es-ES", Platform::Localization::LanguageCode::ES, "1.234 gemas", "+3 de energía máxima"},
        {"fr-FR", Platform::Localization::LanguageCode::FR, "1\u00a0234 gemmes", "+3 d'énergie maximale"},
        {"de-DE", Platform::Localization::LanguageCode::DE, "1.234 Edelsteine", "+3 maximale Energie"},
    };
    for (const Case& c : cases) {
        // The scope lives for one pass of the loop, so the language and the number format are set
        // anew for each case. French groups digits with a no-break space, which is why its text is
        // written with an escape.
        Core::Game::Utils::Testing::CultureScope scope(c.culture, c.culture, c.language);
        // The provider is made on the spot, without the facade, and formats by the current
        // culture. The premium flag and the index are left at their defaults.
        EXPECT_EQ(CoinsSeasonPrizeUIDataProvider().GetPrizeAmountFormatted({"gems", 0, "", 1234}), c.gems);
        EXPECT_EQ(EnergySeasonPrizeUIDataProvider().GetPrizeStepDescription({"energy", 0, "", 3}), c.energy);
    }
}

TEST_F(SeasonUIAdapterTest, TwoStepsAtOneGoalAreAtNoneOrAllOfTheSecondsWay) {
    // Steps 0 and 1 now share the goal 10, so the distance between them is 10 - 10 = 0. The row
    // must be changed before the new rig is made from it.
    rig.row->prizeGoals = {10, 10, 30, 40, 50};
    SeasonRig same{rig.row, &profile};
    // Step 0 has to count as claimed, since progress on a step is given only after the one before
    // it is completed.
    Held(0, -1, false);
    SeasonUIAdapter facade{Bare(same)};
    same.Start();
    const SeasonPrizeModel& second = same.Season().Model().prizes[1];
    same.Season().SharedModel()->seasonPoints = 9;
    EXPECT_EQ(facade.GetPrizeGoalProgress(second), 0.0f);
    same.Season().SharedModel()->seasonPoints = 10;
    // With no distance to divide by, progress jumps from 0 at 9 points to 1 at 10. Step 1 is
    // premium and the pass isn't bought, so it is completed by its points as well.
    EXPECT_EQ(facade.GetPrizeGoalProgress(second), 1.0f) << "not a division by nothing";
    EXPECT_TRUE(facade.IsPrizeGoalCompleted(second));
}

TEST_F(SeasonUIAdapterTest, OffersAreDressedByTheirVisualSetAndThePostSeasonByTheSeasons) {
    // The 2 is the visual set, which ends the colour keys and sprite names below. The post-season
    // sprites take the 3 from the season's row instead.
    const SeasonOfferContent pass{"season_00_pass", {}, 2, 35, true};
    EXPECT_EQ(adapter.GetSeasonOfferButtonTitle(pass), "Get it");
    EXPECT_EQ(adapter.GetSeasonOfferTagLabel(pass), "Season offer");
    EXPECT_EQ(adapter.GetSeasonOfferWidgetTitle(pass), "Premium pass");
    EXPECT_EQ(adapter.GetSeasonOfferWidgetTitlePrefix(pass), "First season");
    // An offer without texts shows its key, built from its id in capitals, so the missing entry
    // can be recognised on the screen.
    EXPECT_EQ(adapter.GetSeasonOfferWidgetTitle({"No_Such_Pack", {}, 0, 0, false}),
              "UI_SEASON_NO_SUCH_PACK_MENU_TITLE");
    EXPECT_EQ(adapter.GetSeasonOfferButtonColor(pass), Platform::Engine::Color::black());
    // These three are called for the keys they leave in the list, and their colours are not looked
    // at.
    adapter.GetSeasonOfferPatternColor(pass);
    adapter.GetSeasonOfferDarkColor(pass);
    adapter.GetSeasonOfferLightColor(pass);
    EXPECT_EQ(colours.asked, (Strings{"season_offer_button_2", "season_offer_pattern_2", "season_offer_widget_dark_2",
                                      "season_offer_widget_light_2"}));
    // The assets name each sprite after the request, so comparing names checks the full paths
    // asked for.
    EXPECT_EQ(
        (Strings{Name(adapter.GetSeasonOfferButtonSprite(pass)), Name(adapter.GetSeasonOfferBigIconSprite(pass)),
                 Name(adapter.GetSeasonOfferBackgroundSprite(pass)), Name(adapter.GetSeasonOfferBannerSprite(pass)),
                 Name(adapter.GetSeasonOfferCharacterSprite(pass)), Name(adapter.GetPostSeasonOfferButtonSprite()),
                 Name(adapter.GetPostSeasonOfferBigIconSprite()), Name(adapter.GetPostSeasonOfferBannerSprite())}),
        (Strings{"Seasons/Offers/season_offer_button_2", "Seasons/Offers/season_offer_big_2",
                 "Seasons/Offers/season_offer_background_2", "Seasons/Offers/season_offer_banner_2",
                 "Seasons/Offers/postal_special_2", "Seasons/Offers/post_season_offer_button_3",
                 "Seasons/Offers/post_season_offer_big_3", "Seasons/Offers/post_season_offer_banner_3"}));

    struct Case {
        float multiplier;
        const char* text;
    };
    // The multiplier is shown as a whole number. Halves go to the even neighbour, so 2.5 becomes
    // x2 and 3.5 becomes x4, and thousands are grouped: 1234.4 becomes x1,234.
    for (const Case& c : {Case{1.0f, "x1"}, Case{2.5f, "x2"}, Case{3.5f, "x4"}, Case{1234.4f, "x1,234"}}) {
        rig.multiplier = c.multiplier;
        EXPECT_EQ(adapter.GetSeasonManagerPointsMultiplierFormatted(), c.text) << c.multiplier;
    }
}

TEST_F(SeasonUIAdapterTest, SkillSpritesShowTheOffersStepsAndTheLastSkillsWhileTheSeasonOrItsOfferIsOn) {
    EXPECT_TRUE(adapter.GetSeasonSkillSprites().empty()) << "waiting";
    rig.Start();
    // The list is emptied so that the next check sees just the names asked for by the following
    // call.
    assets.asked.clear();
    const auto offered = adapter.GetSeasonSkillSprites();
    EXPECT_EQ(assets.asked, (Strings{"icon_event_coins"})) << "step 1's icon; the skill of step 4 has no row here";
    // Step 4 keeps its place in the result although it has no sprite, so the two entries are steps
    // 1 and 4. Users of the list must allow for a null sprite.
    EXPECT_EQ(offered.size(), 2u) << "step 9 lies past the track";
    EXPECT_EQ(adapter.GetLastSeasonSkillSprites(1).size(), 1u);
    // Asking for more than there are gives what there is: five are wanted, and steps 3 and 4 are
    // the two skills.
    EXPECT_EQ(adapter.GetLastSeasonSkillSprites(5).size(), 2u) << "two skill steps";
    rig.EnterPostSeason();
    EXPECT_EQ(adapter.GetSeasonSkillSprites().size(), 2u) << "the post-season offer is on";
    // Both conditions are needed to end the post-season offer: the pass, and points at or past the
    // last goal. Here 100 lies past 50.
    Held(4, 4, true);
    Season().SharedModel()->seasonPoints = 100;
    EXPECT_TRUE(adapter.GetSeasonSkillSprites().empty()) << "every point and the pass: no post-season offer";
}

TEST_F(SeasonUIAdapterTest, PendingPrizesShowOnceNoSeasonMenuShowsThemUnderTheClaimingMenuOrInThePostSeasonAtOnce) {
    struct Case {
        const char* what;
        bool start, postSeason;
        int queued;
        bool claiming, prizeMenuVisible;
        Strings calls;
    };
    const Case cases[] = {
        {"a season not started shows nothing", false, false, 1, false, false, {}},
        {"nothing waiting", true, false, 0, false, false, {}},
        {"the special-case menu is claiming already", true, false, 1, true, false, {}},
        {"the prize menu shows them already", true, false, 1, false, true, {}},
        {"the season's claim first", true, false, 2, false, false, {"special case menu claiming", "prize menu with 2"}},
        {"the post-season shows the prizes at once", true, true, 1, false, false, {"prize menu with 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeasonRig own{Row(), &profile};
        auto bare = Bare(own);
        // The bare facade has no claim queue, so the fixture's is added before the facade is
        // built.
        bare.claims = &claims;
        SeasonUIAdapter facade{bare};
        if (c.start) own.Start();
        if (c.postSeason) own.EnterPostSeason();
        // The queue is shared by all the cases, so what one leaves must go before the next is
        // filled.
        claims.pending.clear();
        for (int i = 0; i < c.queued; ++i)
            claims.pending.push_back(std::make_shared<Prize>(own.Season().Model().prizes[0]));
        // Assigning a fresh value resets the recorded calls, the flags and the stored callbacks
        // while the object stays the same one, so the facade's reference remains good.
        menus = RecordingSeasonMenus{};
        menus.specialCaseClaiming = c.claiming;
        menus.prizeMenuVisible = c.prizeMenuVisible;
        facade.TryShowPendingPrizes();
        // Running the stored callback plays the part of the claim ending in the special-case menu,
        // and this is what opens the prize menu with the two prizes. In the post-season the prize
        // menu opens without waiting for it.
        if (menus.claimPlayed) menus.claimPlayed();
        EXPECT_EQ(menus.calls, c.calls);
    }
}

TEST_F(SeasonUIAdapterTest, TheBuyButtonOpensTheOfferMenuWhileThePackIsOnOfferElseTheShopsSales) {
    adapter.TryShowSeasonOfferPopup({});
    EXPECT_EQ(menus.calls, (Strings{"shop on sales"})) << "no pack offer";
    // The facade gave the shop a callback to run when it closes. Whether the special-case menu is
    // open is asked at that moment, so setting the flag between the second call and its callback
    // is enough to get a refresh.
    menus.shopHidden();
    EXPECT_EQ(menus.calls.size(), 1u) << "the special-case menu is not open to refresh";
    adapter.TryShowSeasonOfferPopup({});
    menus.specialCaseVisible = true;
    menus.shopHidden();
    EXPECT_EQ(menus.calls.back(), "special case menu refreshed");

    // The rig already exists, but its season reads the ids from this same shared row, so the
    // change takes effect without a new rig.
    rig.row->managerInApp = "season_manager_pack";
    rig.row->packInApp = "season_00_pack";
    // The pack is now on offer, because the season is active, the pass isn't bought and managerHad
    // is still false. The buy button then opens the offer menu and leaves the shop alone.
    rig.Start();
    menus.calls.clear();
    adapter.TryShowSeasonOfferPopup({});
    EXPECT_EQ(ui.shown, (Strings{"season offer menu season_00_pass season_manager_pack season_00_pack"}));
    EXPECT_TRUE(menus.calls.empty());
    // This opens the menu without looking at the state: the season is still active here and not in
    // its post-season.
    adapter.ShowPostSeasonOfferMenu();
    EXPECT_EQ(ui.shown.back(), "post-season offer menu");
}

TEST_F(SeasonUIAdapterTest, ThePostSeasonOfferSellsTheRemoteSettingsProductThenGivesEveryMissingStep) {
    struct Case {
        const char* post;
        const char* product;
    };
    // Of these three values just "c" selects the second product; "B" and an unset value both give
    // the first. The last case stays bound, so the purchases below ask for post_season_pack.
    for (const Case& c :
         {Case{"c", "post_season_pack_b"}, Case{"B", "post_season_pack"}, Case{"", "post_season_pack"}}) {
        Brovan::Session::TestABUtilsSettings ab;
        ab.post = c.post;
        Brovan::Session::TestABUtils::BindSettings(ab);
        EXPECT_EQ(adapter.GetPostSeasonOfferInAppId(), c.product) << c.post;
    }
    rig.Start();
    rig.EnterPostSeason();
    Strings trace;
    auto card = std::make_shared<Card>(trace);
    adapter.TryPurchasePostSeasonOffer(card, [&] { trace.push_back("the card closes its menu"); });
    // The row was found in the game data by its id, as a missing one would read "none for SEASON".
    EXPECT_EQ(inApps.bought, (Strings{"post_season_pack for SEASON"}));
    EXPECT_EQ(pendingPass.retries, 1) << "a pass paid before goes first";
    // A cancelled purchase ends quietly: the card's menu stays open, the card hears nothing and no
    // error popup appears.
    inApps.End(-1);
    EXPECT_TRUE(trace.empty()) << "cancelled";
    EXPECT_EQ(menus.purchaseErrorPopups, 0);
    adapter.TryPurchasePostSeasonOffer(card, [&] { trace.push_back("the card closes its menu"); });
    // Unlike the cancelled result, this one is treated as an error and brings one popup, and again
    // neither the card nor its menu is told.
    inApps.End(2);
    EXPECT_EQ(menus.purchaseErrorPopups, 1);
    adapter.TryPurchasePostSeasonOffer(card, [&] { trace.push_back("the card closes its menu"); });
    inApps.End(1);
    // Closing the menu and hearing of the success are separate steps. The first follows the paid
    // purchase at once, the second waits for the pass to be registered.
    EXPECT_EQ(trace, (Strings{"the card closes its menu"})) << "the rig registers no pass: the card waits";
    // The missing steps are given by raising the season's points past the last goal of 50, so
    // every goal on the track is reached.
    EXPECT_GT(Season().Model().seasonPoints, Season().Model().MaxPrizeGoal());
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season

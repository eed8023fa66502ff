// The special-case menu and the season prize menu on the canvas, from the shipped layouts, over a fake season
// facade, claim queue, select lock and sound: the track and the notes, the prize presentation on the track and
// the hand-over to the prize menu, the prize cards with their skip and continue, and the skill strips.

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Season/Services/SeasonPrizeControllers.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Season/SeasonMenus.h"
#include "Game/UI/Season/SeasonMenusInstaller.h"
#include "Game/UI/Season/SeasonPrizeMenu.h"
#include "Game/UI/Season/SpecialCaseMenu.h"
#include "Game/UI/Season/Tests/SeasonUIScene.h"
#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonsSystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/World.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UITree.h"
#include "packages/select/Runtime/Primary/ISelectService.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Brovan::Season::SeasonPrizeModel;
using Platform::UI::UITree;
using Strings = std::vector<std::string>;

// The defaults make a free step with an amount of one and no prize id, so a test names only what
// it checks.
SeasonPrizeModel Step(const char* type, int index, double goal, bool premium = false, int amount = 1,
                      const char* prizeId = "") {
    SeasonPrizeModel prize;
    prize.type = type;
    prize.listIndex = index;
    prize.goal = goal;
    prize.isPremium = premium;
    prize.amount = amount;
    prize.prizeId = prizeId;
    return prize;
}

// A claimed prize of no kind of its own: the menus read only its step.
struct ClaimedPrize : Brovan::Season::SeasonPrizeController {
    using SeasonPrizeController::SeasonPrizeController;
    void RegisterStateBeforeClaim() override {}
    void ProcessClaim(const SeasonPrizeModel&) override {}
    void SetAsClaimed() override {}
};

std::shared_ptr<Brovan::Season::SeasonPrizeController> Claimed(const SeasonPrizeModel& step) {
    return std::make_shared<ClaimedPrize>(step);
}

// The season's case: clues "c0".."cN-1", the first `investigated` of them investigated; ready for trial as set.
struct SeasonCase : Cases::BrovanSpecialCaseController {
    // Builds a real controller over a real case model, so the menus go through the same calls as
    // in the game. The case is initialized before Model() is used to add the clues.
    SeasonCase(int clues, int investigated)
        : BrovanSpecialCaseController(std::make_unique<Brovan::Cases::CaseControllerSpecial>(), nullptr) {
        auto row = std::make_shared<Brovan::Cases::CaseStaticModel>();
        row->Id = "SPC_TEST";
        // The tests see these two values again: season 1 as the sprite "header_case_01", and
        // summaryCount 2 as two lines in the summary widget.
        row->season = 1;
        row->summaryCount = 2;
        Case->Initialize(std::make_unique<Brovan::Cases::CaseModel>(row));
        for (int i = 0; i < clues; ++i) {
            auto clue = std::make_shared<Brovan::Cases::CaseElementStaticModel>();
            clue->Id = "c" + std::to_string(i);
            clue->ClueIcon = "icon_c" + std::to_string(i);
            // One clue of each kind: c0 names a dialog script, c1 has a dash and those after it
            // nothing. The clue card test expects a launch for c0 alone.
            clue->dialogue = i == 0 ? "Clues/c0" : i == 1 ? "-" : "";
            auto made = Model().AddCaseElementToLawyer(clue);
            // With (3, 2) c0 and c1 are investigated and c2 is not, so the notes tab has something
            // to leave out.
            if (i < investigated) made->Investigate();
        }
    }
    // Replaces the progress rule by a plain flag, so a test can open and close the trial without
    // investigating anything.
    bool CanGoToTrial() const override { return ready; }
    float MinProgressToTrial() const override { return 0.5f; }
    bool ready = false;
};

// The facade: the track as set, claimed steps by index, points, the pass, the case; what the menus ask of it is
// recorded.
struct FakeSeasonUI : Season::ISeasonUIAdapter {
    bool IsSeasonActive() const override { return active; }
    int GetCurrentSeasonPoints() const override { return points; }
    std::string GetSeasonProcedureTypeIcon() const override { return "icon_case_murder"; }
    bool ShouldPremiumOfferBeVisible() const override { return true; }
    bool ShouldManagerOfferBeVisible() const override { return true; }
    bool ShouldPackOfferBeVisible() const override { return true; }
    bool ShouldPostSeasonOfferBeVisible() const override { return false; }
    Season::SeasonOfferContent GetSeasonPremiumPassOfferContent() const override { return {}; }
    Season::SeasonOfferContent GetSeasonManagerOfferContent() const override { return {}; }
    Season::SeasonOfferContent GetSeasonPackOfferContent() const override { return {}; }
    void TryShowPendingPrizes() override {}
    bool IsSeasonPassPurchased() const override { return pass; }
    std::int64_t GetSeasonRemainingTime() const override { return timeLeft; }
    std::vector<Prize> GetSeasonPrizes() const override { return prizes; }
    // Claimed means every step up to and including lastClaimed: -1 claims none, 0 the first alone.
    bool IsPrizeClaimed(const Prize& prize) const override { return prize.listIndex <= lastClaimed; }
    float GetPrizeGoalProgress(const Prize& prize) const override {
        return static_cast<float>(points) / static_cast<float>(prize.goal);
    }
    std::string GetPrizeStepTitle(const Prize& prize) const override { return "step " + prize.type; }
    std::string GetPrizeClaimTitle(const Prize& prize) const override { return "claimed " + prize.type; }
    std::string GetPrizeClaimSubtitle(const Prize& prize) const override { return "sub " + prize.type; }
    std::string GetPrizeAmountFormatted(const Prize& prize) const override {
        return "x" + std::to_string(prize.amount);
    }
    // The sprite carries only a name, such as "icon_gems", which the tests compare; no picture is
    // loaded.
    SpritePtr GetPrizeClaimIcon(const Prize& prize) const override {
        return std::make_shared<Platform::Engine::Sprite>(Platform::Engine::Sprite{"icon_" + prize.type, 0, 0});
    }
    bool HasSeasonManager() const override { return manager; }
    std::string GetSeasonManagerPointsMultiplierFormatted() const override { return "x2"; }
    Cases::BrovanSpecialCaseController* GetSeasonCase() const override { return seasonCase; }
    void TryShowSeasonOfferPopup(std::function<void()> onClose) override {
        // Records the request and keeps the callback, so the test itself decides when the popup
        // closes.
        heard.push_back("offer popup");
        offerClosed = std::move(onClose);
    }
    void ShowPrizeMenu() override { heard.push_back("prize menu"); }
    void GoToTrial() override { heard.push_back("go to trial"); }

    bool active = true;
    bool pass = false;
    bool manager = false;
    int points = 0;
    int lastClaimed = -1;
    std::int64_t timeLeft = 0;
    std::vector<Prize> prizes;
    Cases::BrovanSpecialCaseController* seasonCase = nullptr;
    Strings heard;
    std::function<void()> offerClosed;
};

struct FakeClaims : Season::IBrovanSeasonPrizeClaimService {
    void Initialize() override {}
    void Dispose() override {}
    void SetClaimPrizesLocked(bool) override {}
    bool ClaimPrizesLocked() const override { return false; }
    void CheckPrizeClaim() override {}
    void EnablePrizeClaim() override {}
    // Returns the queue itself and not a copy, so a prize taken by a menu is gone from `pending`,
    // which the tests check.
    std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>>& PendingPrizesCache() override {
        return pending;
    }
    std::deque<std::shared_ptr<Brovan::Season::SeasonPrizeController>> pending;
};

// Keeps the name of the current lock and no count: a single Unlock undoes however many Lock calls
// came before, and a second Lock replaces the name.
struct RecordingSelect : Select::ISelectService {
    const std::string& ObjectNameFilter() const override { return lock; }
    void Initialize() override {}
    void Dispose() override {}
    void Lock(const std::string& name) override { lock = name; }
    void Unlock() override { lock.clear(); }
    std::string lock;
};

struct RecordingSounds : Core::Audio::ISoundService {
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    // Without the menus' own appear, disappear and click sounds.
    Strings Heard() const {
        Strings heard;
        for (const std::string& name : played)
            if (!name.starts_with("popup_") && !name.starts_with("ui_button")) heard.push_back(name);
        return heard;
    }
    Strings played;
};

// Keeps the default helper's behaviour except for the one answer the prize menu asks for between
// cards.
struct Tutorials : Tutorial::DefaultBrovanTutorialsHelper {
    bool IsAnyTutorialRunning() const override { return running; }
    bool running = false;
};

// Counts the calls, so a test can tell that the retry happened exactly once per show.
struct PendingPass : Season::IBrovanSeasonPremiumPurchaseService {
    void RetryPendingPassRegistration() override { ++retries; }
    int retries = 0;
};

// Capacity and energy as set; the time to the next unit is half its generation.
struct FakeEnergy : Energy::IEnergySystem {
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Energy::EnergySystemPersistentModel*) override {}
    Energy::EnergySystemPersistentModel GeneratePersistentData() const override { return {}; }
    std::int32_t GetMaxCapacity() const override { return capacity; }
    std::int32_t GetEnergy() const override { return energy; }
    float GetTimeForGeneration() const override { return 10.0f; }
    float GetTimeLeftForNextEnergy() const override { return 5.0f; }
    void Tick(float) override {}
    void SimulationTick(float) override {}
    bool UseEnergy(std::int32_t) override { return false; }
    void AddEnergy(std::int32_t, bool) override {}
    void AddTemporaryMaxCapacity(std::int32_t, float) override {}
    void AddMaxCapacity(std::int32_t) override {}
    void AddTemporaryGenerationBonus(float, float) override {}
    // The state after the prize was granted; the energy test sets the earlier state on the prize
    // itself.
    std::int32_t capacity = 8, energy = 8;
};

// Sets up both season menus on one canvas with fakes behind them. A test changes the fakes' fields
// directly, and the menus see the change when they next ask: at a show, a refresh or, for the time
// left, a tick.
class SeasonMenusTest : public Testing::SeasonUIFixture {
protected:
    static inline const std::string Special = "Canvas/UI/Menus/SpecialCaseMenu/content/";
    static inline const std::string Track = Special + "seasonSubMenu/";
    static inline const std::string Notes = Special + "notesSubMenu/";
    static inline const std::string Card = "Canvas/UI/Menus/SeasonPrizeMenu/content/";

    SeasonMenusTest() {
        // Three steps whose listIndex equals their place in the list, as the season tab's lookup
        // needs. Only the middle one is premium, so the lock can be checked beside free steps.
        season.prizes = {Step("clue", 0, 50), Step("gems", 1, 60, true, 5), Step("money", 2, 100, false, 500)};
        // 172800 + 10800 + 240 + 5 = 183845 seconds, shown as "2d 3h 4m": with days present the
        // seconds are left out.
        season.timeLeft = 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
        season.seasonCase = &seasonCase;
        Compose(R"("Brovan/UI/Season/SpecialCaseMenu", "Brovan/UI/Season/SeasonPrizeMenu")", "SeasonMenus.json",
                [this](Platform::DI::DiContainer& c) {
                    // The fakes are bound by reference, so what a test sets on them later is what
                    // the menus read.
                    c.Bind<Season::ISeasonUIAdapter>().FromInstance(season);
                    c.Bind<Season::IBrovanSeasonPrizeClaimService>().FromInstance(claims);
                    c.Bind<Select::ISelectService>().FromInstance(select);
                    c.Bind<Core::Audio::ISoundService>().FromInstance(sounds);
                    c.Bind<Tutorial::IBrovanTutorialsHelper>().FromInstance(tutorials);
                    c.Bind<Season::IBrovanSeasonPremiumPurchaseService>().FromInstance(pendingPass);
                    c.Bind<Brovan::Season::ISeasonsSystem>().FromInstance(seasons);
                    c.Bind<Energy::IEnergySystem>().FromInstance(energy);
                    c.Bind<DialogFromFile::DialogFromFileSystem>().FromInstance(dialogs);
                });
        // If the composition gave no UI there is nothing to resolve, and both controller pointers
        // stay null.
        if (!ui) return;
        special = &container.Resolve<SpecialCaseMenuController>();
        prizes = &container.Resolve<SeasonPrizeMenuController>();
    }
    // Frames until the condition holds, at most that long.
    bool PlayUntil(const std::function<bool()>& condition, double seconds) {
        // Sixty frames count as a second, so 1.0 allows at most 60. The condition is tested before
        // each frame, so the world stops on the very frame that fulfils it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !condition(); ++frame) world.Run(1);
        return condition();
    }
    // The track's steps as spawned, in order.
    const std::vector<SeasonPassStepWidget*>& Steps() const { return special->menu->_seasonSubMenu->Steps(); }
    std::string StepPath(int i) const { return Track + "scrollView/viewport/content/step" + std::to_string(i) + "/"; }
    // Opens the menu as a tap on the meeting room would and gives the show animations a second to
    // finish.
    void Open() {
        special->SetUpAndShowMenu();
        Play(1.0);
    }

    // Three clues with none investigated and not ready for trial: the state a test starts from
    // unless it swaps in a case of its own.
    SeasonCase seasonCase{3, 0};
    FakeSeasonUI season;
    FakeClaims claims;
    RecordingSelect select;
    RecordingSounds sounds;
    Tutorials tutorials;
    PendingPass pendingPass;
    Brovan::Season::Testing::FakeSeasonsSystem seasons;
    FakeEnergy energy;
    DialogFromFile::DialogFromFileSystem dialogs{world};
    SpecialCaseMenuController* special = nullptr;
    SeasonPrizeMenuController* prizes = nullptr;
};

// Opens once with one step claimed and no pass, then changes the facade under the open menu, and
// finally reopens it to see that the steps come back from the pool in the same number.
TEST_F(SeasonMenusTest, TheSeasonTabShowsAStepPerPrizeThePointsTheTimeLeftAndThePremiumButtonUntilThePass) {
    season.points = 1250;
    // Step 0 is claimed and step 1 is not, because a step counts as claimed when its index is at
    // most lastClaimed.
    season.lastClaimed = 0;
    Open();
    EXPECT_EQ(Stack(), Strings{"SpecialCaseMenu"});
    EXPECT_TRUE(Shown(Track));
    EXPECT_FALSE(Shown(Notes));
    EXPECT_EQ(UITree::SpriteOf(world, Special + "headerIcon"), "header_case_01");
    EXPECT_EQ(Text(Special + "specialCaseTitle"), "SPC_TEST_NAME");
    ASSERT_EQ(Steps().size(), 3u);
    EXPECT_EQ(Text(StepPath(2) + "titleLabel"), "step money");
    EXPECT_EQ(Text(StepPath(2) + "goalLabel"), "100");
    EXPECT_TRUE(Shown(StepPath(0) + "claimedTab"));
    EXPECT_FALSE(Shown(StepPath(1) + "claimedTab"));
    // Only the premium step is locked, until the pass is bought.
    EXPECT_TRUE(Shown(StepPath(1) + "lockedTab"));
    EXPECT_FALSE(Shown(StepPath(2) + "lockedTab"));
    EXPECT_EQ(Text(Track + "seasonPoints/pointsLabel"), "1,250");
    EXPECT_EQ(Text(Track + "timeLeftLabel"), "2d 3h 4m");
    EXPECT_FALSE(Shown(Track + "managerActiveTab"));
    EXPECT_TRUE(Shown(Track + "buyPremiumButton"));

    // Changing the fake alone moves neither the button nor the lock; TryRefresh has to carry it to
    // the tab and on to the steps already spawned.
    season.pass = true;
    season.manager = true;
    // 65 seconds is one minute and five seconds; below an hour the seconds are shown.
    season.timeLeft = 65;
    special->TryRefresh();
    Play(0.1);
    EXPECT_FALSE(Shown(Track + "buyPremiumButton"));
    EXPECT_FALSE(Shown(StepPath(1) + "lockedTab"));
    EXPECT_EQ(Text(Track + "managerActiveTab/multiplierLabel"), "x2");
    EXPECT_EQ(Text(Track + "timeLeftLabel"), "1m 5s");

    // Closed and opened again: the pooled steps serve the track once more.
    Tap(Special + "closeButton");
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    Open();
    EXPECT_EQ(Steps().size(), 3u);
}

// A null case has to pass through SetData, the fill and the refresh, and the menu still opens,
// with a track that holds no steps.
TEST_F(SeasonMenusTest, WithoutASeasonTheTrackIsEmpty) {
    season.prizes.clear();
    season.seasonCase = nullptr;
    Open();
    EXPECT_EQ(Stack(), Strings{"SpecialCaseMenu"});
    EXPECT_TRUE(Steps().empty());
}

TEST_F(SeasonMenusTest, BuyPremiumAsksForTheOfferAndRefreshesTheMenuWhenItCloses) {
    Open();
    EXPECT_EQ(Tap(Track + "buyPremiumButton"), "tapped buyPremiumButton");
    EXPECT_EQ(season.heard, Strings{"offer popup"});
    // Set before the popup closes, so the button can disappear only through the refresh in the
    // close callback; the tab's tick updates nothing but the time.
    season.pass = true;
    ASSERT_TRUE(season.offerClosed);
    season.offerClosed();
    Play(0.1);
    EXPECT_FALSE(Shown(Track + "buyPremiumButton"));
}

TEST_F(SeasonMenusTest, ACaseReadyForTrialPulsesItsButtonStopsTheTrackAndGoesToTrial) {
    // Set before the opening, so the panel has to come up with the show itself and not by a later
    // refresh.
    seasonCase.ready = true;
    Open();
    ASSERT_TRUE(Shown(Track + "goToTrialPanel"));
    EXPECT_FALSE(UITree::Find(world, Track + "scrollView")->GetComponent<Platform::UI::ScrollRect>()->enabled());
    auto* image = UITree::Find(world, Track + "goToTrialPanel/goToTrialButton")->GetComponent<Platform::UI::Image>();
    const Platform::Engine::Color32 before = image->color;
    // PULSE_DURATION is 0.8 s, so a full cycle lasts 1.6 s. Wherever in the cycle `before` was
    // read, two plays of 0.8 s return to the same colour, while one of them lands on the opposite
    // phase.
    Play(0.8);
    EXPECT_NE(image->color, before) << "the button pulses towards the alert colour";
    Play(0.8);
    EXPECT_EQ(image->color, before) << "and back";
    EXPECT_EQ(Tap(Track + "goToTrialPanel/goToTrialButton"), "tapped goToTrialButton");
    EXPECT_EQ(season.heard, Strings{"go to trial"});

    // The way back is checked too: the refresh must hide the panel and also give the track its
    // scrolling back.
    seasonCase.ready = false;
    special->TryRefresh();
    EXPECT_FALSE(Shown(Track + "goToTrialPanel"));
    EXPECT_TRUE(UITree::Find(world, Track + "scrollView")->GetComponent<Platform::UI::ScrollRect>()->enabled());
}

// Runs the same menu twice, with no clue and then with two of three investigated, so the second
// round also shows that the placeholder goes away again.
TEST_F(SeasonMenusTest, TheNotesTabShowsOneNotePerClueInvestigatedOrOnlyItsPlaceholder) {
    for (int investigated : {0, 2}) {
        SCOPED_TRACE(investigated);
        // Each round has its own case and closes the menu before the case goes out of scope, so
        // the open menu does not read a case that is gone.
        SeasonCase notesCase(3, investigated);
        season.seasonCase = &notesCase;
        Open();
        EXPECT_EQ(Tap(Special + "tabs/notesTab"), "tapped notesTab");
        Play(1.0);
        EXPECT_TRUE(Shown(Notes));
        EXPECT_FALSE(Shown(Track));
        const auto& notes = special->menu->_notesSubMenu->Notes();
        ASSERT_EQ(notes.size(), static_cast<std::size_t>(investigated));
        EXPECT_EQ(Shown(Notes + "emptyTab"), investigated == 0);
        // The icons follow the order in which the clues were added: the first note carries
        // icon_c0, the second icon_c1.
        for (int i = 0; i < investigated; ++i) EXPECT_EQ(notes[i]->_icon->sprite, "icon_c" + std::to_string(i));
        EXPECT_EQ(special->menu->_notesSubMenu->_summaryWidget->Lines().size(), 2u);
        // Closing returns the notes to their pool; the next round has to start from an empty stack
        // for Open to show the menu anew.
        Tap(Special + "closeButton");
        Play(1.0);
        ASSERT_TRUE(Stack().empty());
    }
}

// The longest path of a prize show: the menu is already open on the wrong tab, so the notes have
// to hide and the track has to show before the step plays.
TEST_F(SeasonMenusTest, APrizeOnTheNotesTabSwitchesToTheTrackPlaysItsStepAndHandsOverWithTheCityUnlocked) {
    Open();
    Tap(Special + "tabs/notesTab");
    Play(1.0);
    ASSERT_TRUE(Shown(Notes));
    // Index 1 is the second step, so a lookup that simply took the first would fail the claimedTab
    // check further down.
    claims.pending.push_back(Claimed(season.prizes[1]));
    int handedOver = 0;
    special->ShowPendingPrizes([&] { ++handedOver; });
    // True at once, before a frame has run, because ShowPendingPrizes raises the flag ahead of the
    // lock.
    EXPECT_TRUE(special->IsClaiming());
    Play(0.5);
    EXPECT_EQ(select.lock, SpecialCaseMenu::SELECT_LOCK) << "the city cannot be tapped during the presentation";
    // By now, 0.7 s in, the tabs have changed over while the claim is not finished, so the
    // callback must not have come yet.
    Play(0.2);
    EXPECT_TRUE(Shown(Track));
    EXPECT_FALSE(Shown(Notes));
    EXPECT_EQ(handedOver, 0);
    Play(1.0);
    EXPECT_EQ(sounds.Heard(), Strings{"season_step_unlock"});
    EXPECT_EQ(handedOver, 1);
    // The presentation is over at the hand-over: a later prize is presented too.
    EXPECT_FALSE(special->IsClaiming());
    EXPECT_EQ(select.lock, "");
    // The facade still calls this step unclaimed, as lastClaimed stays at -1, so the tab can come
    // only from the claim that was played.
    EXPECT_TRUE(Shown(StepPath(1) + "claimedTab"));
    // The callback here merely counts and takes nothing from the queue, so the same prize is at
    // its front and plays again. This time the track is already visible and the tab change is
    // skipped.
    special->ShowPendingPrizes([&] { ++handedOver; });
    Play(1.5);
    EXPECT_EQ(handedOver, 2);
    EXPECT_FALSE(special->IsClaiming());
}

// Interrupts the show in two ways, by hiding the menu and by disposing the whole UI, and each time
// the lock has to be gone.
TEST_F(SeasonMenusTest, AMenuClosedOrGoneWhileClaimingLeavesTheCityUnlocked) {
    claims.pending.push_back(Claimed(season.prizes[0]));
    special->ShowPendingPrizes({});
    // Stops on the frame that takes the lock, so the hide that follows falls inside the
    // presentation and not before or after it.
    ASSERT_TRUE(PlayUntil([&] { return select.lock == SpecialCaseMenu::SELECT_LOCK; }, 1.0));
    special->Hide();
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(special->IsClaiming());
    EXPECT_EQ(select.lock, "");
    // The empty callback would have become the facade's "prize menu" at the end of the claim, so
    // an empty record proves that the claim was cut off.
    EXPECT_TRUE(season.heard.empty()) << "no hand-over from a menu gone";

    special->ShowPendingPrizes({});
    ASSERT_TRUE(PlayUntil([&] { return select.lock == SpecialCaseMenu::SELECT_LOCK; }, 1.0));
    // Here no hide is played, so the unlocking has to come from the menu's DisposeInternal and not
    // from its PostHide.
    ui->Dispose();
    ui = nullptr;
    EXPECT_EQ(select.lock, "");
}

// An empty std::function is replaced in the controller's PostShow by a call to the facade, which
// this fake records.
TEST_F(SeasonMenusTest, WithoutAHandOverTheFacadeShowsThePrizeMenuAtTheEnd) {
    claims.pending.push_back(Claimed(season.prizes[2]));
    special->ShowPendingPrizes({});
    Play(2.0);
    EXPECT_EQ(season.heard, Strings{"prize menu"});
}

TEST_F(SeasonMenusTest, TheSeasonSeesItsMenusOnTheCanvasAndClaimsOnlyUnderThem) {
    auto& menus = container.Resolve<Season::ISeasonMenus>();
    // Checks which type stands behind the interface, so the rest of the test runs on the
    // installer's binding and not on a fake.
    ASSERT_NE(dynamic_cast<SeasonMenus*>(&menus), nullptr) << "bound by the season menus' installer";
    EXPECT_FALSE(menus.IsAnyMenuOpen());
    menus.ShowSpecialCaseMenu();
    Play(1.0);
    EXPECT_TRUE(menus.IsSpecialCaseMenuVisible());
    EXPECT_TRUE(menus.IsAnyMenuOpen());
    EXPECT_TRUE(menus.IsTopMenuPrizeOrSpecialCase());
    claims.pending.push_back(Claimed(season.prizes[0]));
    // Shown on top while the special-case menu stays open, so both are on the stack, the lower one
    // first.
    menus.ShowPrizeMenu(claims.pending);
    Play(1.0);
    EXPECT_TRUE(menus.IsPrizeMenuVisible());
    EXPECT_TRUE(menus.IsTopMenuPrizeOrSpecialCase());
    // The parentheses are needed: without them the macro would split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(Stack(), (Strings{"SpecialCaseMenu", "SeasonPrizeMenu"}));
    // After the last card the special-case menu below is refreshed, as the port's prize menu asks.
    season.pass = true;
    // Two taps for one card: the first may only complete its animation, the second closes it. The
    // pass set just before becomes visible only if the menu below is refreshed.
    Tap(Card + "closeButton");
    Tap(Card + "closeButton");
    Play(1.0);
    EXPECT_EQ(Stack(), Strings{"SpecialCaseMenu"});
    EXPECT_FALSE(Shown(Track + "buyPremiumButton"));
    menus.HideSpecialCaseMenu();
    Play(1.0);
    EXPECT_FALSE(menus.IsAnyMenuOpen());
}

// ---- Prize menu

TEST_F(SeasonMenusTest, ACardsFirstTapCompletesItTheSecondGoesOnAndAPrizeClaimedMeanwhileComesNext) {
    // Queued directly, without the special-case menu, so the card menu is tested alone. The amount
    // of 5 comes back as "x5".
    claims.pending.push_back(Claimed(Step("gems", 1, 60, true, 5)));
    int refreshed = 0;
    prizes->SetOnFinished([&] { ++refreshed; });
    prizes->TryShowPendingPrizes(claims.pending);
    EXPECT_TRUE(claims.pending.empty()) << "taken as it is shown";
    EXPECT_EQ(pendingPass.retries, 1) << "a pass paid and not registered is tried again first";
    // Long enough for the card to be filled and on the stack, short enough for its sequence to be
    // still running, which the first tap needs.
    Play(0.4);
    ASSERT_EQ(Stack(), Strings{"SeasonPrizeMenu"});
    EXPECT_EQ(Text(Card + "commonContent/titleGroup/titleLabel"), "claimed gems");
    EXPECT_EQ(Text(Card + "commonContent/iconGroup/amountTab/amountLabel"), "x5");
    EXPECT_EQ(UITree::SpriteOf(world, Card + "commonContent/iconGroup/prizeIcon"), "icon_gems");
    EXPECT_TRUE(prizes->menu->SequencePlaying());
    EXPECT_EQ(Tap(Card + "closeButton"), "tapped closeButton");
    EXPECT_FALSE(prizes->menu->SequencePlaying()) << "the first tap completes the card";
    EXPECT_TRUE(Shown(Card + "coinsContent"));
    EXPECT_EQ(Stack(), Strings{"SeasonPrizeMenu"});

    // Added while the first card is still up, so the menu has to look at the queue again on going
    // on. The amount of 0 is what hides the amount tab.
    claims.pending.push_back(Claimed(Step("money", 2, 100, false, 0)));
    Tap(Card + "closeButton");
    Play(3.0);
    EXPECT_EQ(Stack(), Strings{"SeasonPrizeMenu"});
    EXPECT_EQ(Text(Card + "commonContent/titleGroup/titleLabel"), "claimed money");
    EXPECT_TRUE(Shown(Card + "moneyContent"));
    EXPECT_FALSE(Shown(Card + "coinsContent"));
    EXPECT_EQ(prizes->menu->_commonContent->_amountTab->alpha, 0.0f) << "no amount to show";
    // Still 0 with the last card showing and 1 once the menu has hidden, so the check does not run
    // per card.
    EXPECT_EQ(seasons.season.milestones, 0);
    Tap(Card + "closeButton");
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    // Once for the whole show of two cards, not once for each.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(seasons.season.milestones, 1) << "the milestone check after the hide";
    // One claim sound per card, although the first card was cut short by a tap.
    EXPECT_EQ(sounds.Heard(), (Strings{"season_prize_claim", "season_prize_claim"}));
}

TEST_F(SeasonMenusTest, InThePostSeasonCluePrizesAreDroppedUnseen) {
    seasons.postSeason = true;
    // A null `shown` stands for a queue that must not open the menu at all.
    struct Case {
        Strings queue;
        const char* shown;
    };
    // The second queue has a clue on each side of the gems, so dropping is checked both before the
    // first card and after it.
    for (const Case& c : {Case{{"clue", "clue"}, nullptr}, Case{{"clue", "gems", "clue"}, "claimed gems"}}) {
        for (const std::string& type : c.queue) claims.pending.push_back(Claimed(Step(type.c_str(), 0, 10)));
        prizes->TryShowPendingPrizes(claims.pending);
        Play(2.0);
        if (!c.shown) {
            EXPECT_TRUE(Stack().empty());
            EXPECT_TRUE(claims.pending.empty());
            continue;
        }
        EXPECT_EQ(Text(Card + "commonContent/titleGroup/titleLabel"), c.shown);
        // A single tap is enough, because the card's animation has ended within the two seconds
        // played and the tap goes on at once.
        Tap(Card + "closeButton");
        Play(1.0);
        EXPECT_TRUE(Stack().empty()) << "the clue behind it is dropped too";
        EXPECT_TRUE(claims.pending.empty());
    }
}

TEST_F(SeasonMenusTest, ATutorialAtTheContinueEndsTheShow) {
    claims.pending.push_back(Claimed(Step("gems", 1, 60)));
    claims.pending.push_back(Claimed(Step("money", 2, 100)));
    prizes->TryShowPendingPrizes(claims.pending);
    // Lets the first card finish, so the next tap means continue and not skip.
    Play(3.0);
    tutorials.running = true;
    Tap(Card + "closeButton");
    Play(1.0);
    EXPECT_TRUE(Stack().empty());
    // The next prize leaves the queue before the tutorial is taken into account, so the queue is
    // empty although only one card was seen.
    EXPECT_TRUE(claims.pending.empty()) << "the prize taken for the next card is not shown";
}

TEST_F(SeasonMenusTest, AClueCardStartsItsDialogOnceAndOnlyForAScriptName) {
    struct Case {
        const char* clue;
        bool active;
        Strings launched;
    };
    SeasonCase clues(3, 0);
    season.seasonCase = &clues;
    // The four rounds differ in one thing each: a script name in an active season, the same name
    // without one, a dash, and no dialogue at all. Only the first launches, with "Brovan/Dialogs/"
    // put in front of "Clues/c0".
    for (const Case& c : {Case{"c0", true, {"Brovan/Dialogs/Clues/c0"}}, Case{"c0", false, {}}, Case{"c1", true, {}},
                          Case{"c2", true, {}}}) {
        SCOPED_TRACE(c.clue);
        season.active = c.active;
        // The launches pile up across rounds, so they are cleared for each round to be judged
        // alone.
        dialogs.launched.clear();
        claims.pending.push_back(Claimed(Step("clue", 0, 10, false, 1, c.clue)));
        prizes->TryShowPendingPrizes(claims.pending);
        Play(0.4);
        // The skip shows the card at once, with its dialog; the card's end does not start it again.
        Tap(Card + "closeButton");
        Play(3.0);
        EXPECT_TRUE(Shown(Card + "commonContent/iconGroup/clueBackground"));
        EXPECT_FALSE(Shown(Card + "commonContent/iconGroup/prizeIcon"));
        EXPECT_EQ(Strings(dialogs.launched.begin(), dialogs.launched.end()), c.launched);
        // The skip above was the first tap; this second one closes the card, so the next round
        // starts from an empty stack.
        Tap(Card + "closeButton");
        Play(1.0);
        ASSERT_TRUE(Stack().empty());
    }
}

TEST_F(SeasonMenusTest, AnEnergyCardShowsTheBarAtItsOldCapacityThenGrowsIt) {
    // Queued as its real type and not through Claimed, because the card reads the state before the
    // claim from the prize. The amount of 3 lifts the old capacity of 5 to the 8 that the fake
    // reports.
    auto prize = std::make_shared<Season::EnergySeasonPrizeController>(Step("energy", 7, 350, false, 3), energy);
    prize->previousCapacity = 5;
    prize->previousEnergy = 3;
    prize->previousTimeLeft = 5.0f;
    claims.pending.push_back(prize);
    prizes->TryShowPendingPrizes(claims.pending);
    const std::string bar = Card + "energyContent/barGroup/energyBar/";
    Play(1.3);
    EXPECT_EQ(Text(bar + "amountLabel"), "3/5");
    // Three whole units and 5 of the 10 seconds towards the next make 3.5, and 3.5 / 5 = 0.7. The
    // third entry of the contents list is the energy content.
    EXPECT_FLOAT_EQ(container.Resolve<SeasonPrizeMenuController>()
                        .menu->_contentsList[2]
                        ->GetComponent<SeasonPrizeMenuEnergyContent>()
                        ->_energyBar->fill->fillAmount,
                    0.7f)
        << "three units and half the way to the fourth";
    Play(3.0);
    // After the growth the label reads the energy system's present state, no longer the one kept
    // on the prize.
    EXPECT_EQ(Text(bar + "amountLabel"), "8/8");
    EXPECT_EQ(Text(Card + "energyContent/labelGroup/energyLabel"), "Now you have 8 energy");
    EXPECT_EQ(sounds.Heard(), (Strings{"season_prize_claim", "ui_get_star"}));
}

// ---- Skill strips

TEST(SkillProgressStrips, EachLevelCrossedIsAStripEndingInAFlashAndTokensPastTheLastAreNotAnimated) {
    // Level 2 needs 10 tokens, level 3 20, level 4 40; the skill stops at level 4.
    const auto tokensFor = [](std::int32_t level) -> std::int32_t {
        switch (level) {
        case 2: return 10;
        case 3: return 20;
        case 4: return 40;
        default: return 0;
        }
    };
    // The expected strip: the level it is drawn for, the tokens it takes, the fill at both ends,
    // and whether it ends in a level-up.
    struct Strip {
        std::int32_t level, take;
        float start, end;
        bool flash;
    };
    struct Case {
        const char* what;
        std::int32_t level, tokens, added, now;
        std::vector<Strip> strips;
    };
    // Two levels crossed, in numbers: from 5 of 10, the 30 added tokens first give 5 to fill level
    // 1, then 20 for all of level 2, and the last 5 reach 5 / 40 = 0.125 of level 3. Past the last
    // level, 30 / 40 = 0.75 takes 10 tokens to fill up, and level 4 gets a full bar that takes
    // none.
    for (const Case& c : std::vector<Case>{
             {"within a level", 1, 2, 3, 1, {{1, 3, 0.2f, 0.5f, false}}},
             {"two levels crossed",
              1,
              5,
              30,
              3,
              {{1, 5, 0.5f, 1.0f, true}, {2, 20, 0.0f, 1.0f, true}, {3, 5, 0.0f, 0.125f, false}}},
             {"past the last level", 3, 30, 50, 4, {{3, 10, 0.75f, 1.0f, true}, {4, 0, 1.0f, 1.0f, false}}},
             {"nothing added", 1, 5, 0, 1, {}},
             {"the skill went down", 2, 0, 5, 1, {}},
             {"more tokens than the level needs", 1, 12, 4, 1, {{1, 0, 1.2f, 1.2f, true}}},
         }) {
        SCOPED_TRACE(c.what);
        const auto strips = SkillProgressStrips(c.level, c.tokens, c.added, c.now, tokensFor);
        ASSERT_EQ(strips.size(), c.strips.size());
        for (std::size_t i = 0; i < strips.size(); ++i) {
            EXPECT_EQ(strips[i].level, c.strips[i].level);
            EXPECT_EQ(strips[i].take, c.strips[i].take);
            EXPECT_FLOAT_EQ(strips[i].startFill, c.strips[i].start);
            EXPECT_FLOAT_EQ(strips[i].endFill, c.strips[i].end);
            // A whole bar lasts one second and a part of it its share: from 0.2 to 0.5 takes 0.3
            // s, and a strip that does not move takes none.
            EXPECT_FLOAT_EQ(strips[i].duration, (c.strips[i].end - c.strips[i].start) * 1.0f);
            EXPECT_EQ(strips[i].levelUp(), c.strips[i].flash);
        }
    }
}

TEST(SkillTokenSound, ThePitchFollowsTheFillAndTheClipRepeatsMoreOverALongerStrip) {
    struct Case {
        float duration, start, end;
        float from, to;
        std::vector<float> at;
    };
    // Pitch runs from 0.8 to 1.4 with the fill, so half full is 0.8 + 0.6 * 0.5 = 1.1, and a fill
    // of 1.2 stays at 1.4. Between 2 and 8 plays are spread evenly: half a second gives 5, one
    // every 0.1 s, a full second gives 8, one every 0.125 s, and no duration still gives 2, both
    // at 0.
    for (const Case& c :
         {Case{0.5f, 0.5f, 1.0f, 1.1f, 1.4f, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}},
          Case{1.0f, 0.0f, 1.0f, 0.8f, 1.4f, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}},
          Case{0.0f, 1.2f, 1.2f, 1.4f, 1.4f, {0.0f, 0.0f}}}) {
        const SkillTokenSound sound = SkillTokenSoundOf(c.duration, c.start, c.end, 0.8f, 1.4f, 2, 8);
        EXPECT_FLOAT_EQ(sound.fromPitch, c.from);
        EXPECT_FLOAT_EQ(sound.toPitch, c.to);
        ASSERT_EQ(sound.playsAt.size(), c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) EXPECT_FLOAT_EQ(sound.playsAt[i], c.at[i]);
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI

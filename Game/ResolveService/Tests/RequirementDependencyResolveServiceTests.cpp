// The requirement resolver over a registry of game zones, a registry of investigations, and the local forms of
// the camera, the tutorials helper and the investigation menus, stepped frame by frame.
#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/ResolveService/RequirementDependencyResolveService.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Game/Investigation/Testing/RecordingInvestigationMenus.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationApplicatorService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationSpeedService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationTimeService.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::ResolveService::RequirementDependencyResolveService;
using Investigation::eInvestigationType;
using Strings = std::vector<std::string>;

// Each set holds the ids of the zones that fail one check, so a zone in none of them has
// everything met. The sets are read at the time of the call, so a test can fill them after the
// resolver is built.
struct Dependencies : Zones::IZoneDependenciesService {
    // The vault is left out of this sum. The resolver asks the three single checks instead, since
    // it must know which one failed.
    bool AreAllDependenciesMet(const Zones::BrovanZoneController& z) const override {
        return AreZoneDependenciesMet(z) && AreInvestigationDependenciesMet(z);
    }
    bool AreZoneDependenciesMet(const Zones::BrovanZoneController& z) const override {
        return !zoneUnmet.contains(z.Model().id);
    }
    bool AreInvestigationDependenciesMet(const Zones::BrovanZoneController& z) const override {
        return !investigationUnmet.contains(z.Model().id);
    }
    bool IsVaultCapacityEnough(const Zones::BrovanZoneController& z) const override {
        return !overCap.contains(z.Model().id);
    }
    std::set<std::string> zoneUnmet, investigationUnmet, overCap;
};

// Keeps the name given to Lock, and an empty name means the taps are free. Locks() prints it, so a
// test sees which lock is held and not just that one is.
struct Select : Tamsel::Select::ISelectService {
    const std::string& ObjectNameFilter() const override { return lock; }
    void Initialize() override {}
    void Dispose() override {}
    void Lock(const std::string& name) override { lock = name; }
    void Unlock() override { lock.clear(); }
    std::string lock;
};

// Records the zones the resolver clicks in place of opening their menus. A zone clicked twice is
// listed twice, which tells a second focus from the first.
struct Clicks : Tamsel::Zones::IZonesEventsListenerProxy {
    void OnZoneClicked(Tamsel::Zones::ZoneController& zone) override { clicked.push_back(zone.Model().id); }
    void OnZoneBuildStarted(Tamsel::Zones::ZoneController&) override {}
    void OnZoneBuildFinished(Tamsel::Zones::ZoneController&) override {}
    Strings clicked;
};

// Rows A (ECONOMY), B (EMPLOYEE, parents GONE, A) and C (parents A, B); the rest of the ports answer nothing.
struct Research : Investigation::IInvestigationStaticModelService,
                  Investigation::IInvestigationRequirementsService,
                  Investigation::IInvestigationSpeedService,
                  Investigation::IInvestigationPricingBonusProvider,
                  Investigation::IInvestigationApplicatorService,
                  Investigation::IInvestigationEventsListener,
                  Investigation::IInvestigationTimeService {
    // One object plays every port. All of them are bound before the system is resolved and
    // initialized, so that it finds them when it asks the container.
    Research() {
        c.Bind<Investigation::IInvestigationStaticModelService>().FromInstance(*this);
        c.Bind<Investigation::IInvestigationRequirementsService>().FromInstance(*this);
        c.Bind<Investigation::IInvestigationSpeedService>().FromInstance(*this);
        c.Bind<Investigation::IInvestigationPricingBonusProvider>().FromInstance(*this);
        c.Bind<Investigation::IInvestigationApplicatorService>().FromInstance(*this);
        c.Bind<Investigation::IInvestigationEventsListener>().FromInstance(*this);
        c.Bind<Investigation::IInvestigationTimeService>().FromInstance(*this);
        Investigation::InvestigationModuleInstaller().InstallBindings(c);
        system = &c.Resolve<Investigation::IInvestigationSystem>();
        system->Initialize();
    }
    // Disposed in the destructor's body, while the container and the ports are still alive:
    // members and bases are destroyed only after the body has run.
    ~Research() override { system->Dispose(); }
    std::vector<std::shared_ptr<const Investigation::InvestigationStaticModel>> GetStaticModels() const override {
        // GONE names no row, so B tests a parent id that leads nowhere, standing ahead of one that
        // does. Each row has its own type, so the selected tab tells which investigation was
        // opened.
        auto row = [](std::string id, eInvestigationType type, Strings parents) {
            auto r = std::make_shared<Investigation::InvestigationStaticModel>();
            r->id = std::move(id);
            r->type = type;
            r->parentIds = std::move(parents);
            return r;
        };
        return {row("A", eInvestigationType::ECONOMY, {}), row("B", eInvestigationType::EMPLOYEE, {"GONE", "A"}),
                row("C", eInvestigationType::BROVANFIRM, {"A", "B"})};
    }
    bool CanAffordPrice(double) const override { return true; }
    // This answer does not steer the resolver, which reads IsUnlocked from each parent's own
    // model; a test unlocks a parent by finishing it.
    bool AreParentInvestigationsUnlocked(const Strings&) const override { return true; }
    bool TryPayPrice(double, const std::string&) override { return true; }
    float GetInvestigationSpeedBonus(const Investigation::InvestigationController&) const override { return 1; }
    double GetInvestigationPricingMultiplier(const Investigation::InvestigationController&) const override { return 1; }
    void ApplyInvestigationBonus(const Investigation::InvestigationController&) override {}
    void OnInvestigationStarted(Investigation::InvestigationController&) override {}
    void OnInvestigationFinished(Investigation::InvestigationController&) override {}
    void OnInvestigatorsAmountChanged(int) override {}
    // Time stands still here, so no investigation finishes by the clock during a test.
    std::int64_t CurrentTimestamp() const override { return 0; }

    Platform::DI::DiContainer c;
    // Points into the container above, which keeps the instance; it is set once in the
    // constructor.
    Investigation::IInvestigationSystem* system = nullptr;
};

// The popup's show animation runs until the test ends it.
struct SlowPopup : Game::Investigation::Testing::RecordingInvestigationPopup {
    // Read at each poll, so changing the flag between frames ends the animation at the resolver's
    // next look.
    bool IsShowAnimationRunning() const override { return animating; }
    bool animating = false;
};

// A menu of the stack's, known by its name.
struct Named : Game::UI::IBrovanMenu {
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

// The open menus, the bottom first; each hide waits until the test ends it, and a refused one leaves its menu.
struct SlowStack : Game::UI::IBrovanMenuStack {
    bool IsMenuStackEmpty() const override { return open.empty(); }
    void NotifyTopMenuImproveLevelUp() override {}
    // Turned round here, because the resolver expects the top menu at the front: menu, card, shop
    // in the field come out as shop, card, menu.
    std::vector<Game::UI::IBrovanMenu*> OpenMenus() const override { return {open.rbegin(), open.rend()}; }
    // Holds one unfinished hide at a time, and a second call would replace it. That is enough,
    // because the resolver waits for each hide before it asks for the next.
    Platform::Async::Task<> HideTopMostMenuAsync() override {
        hiding = Platform::Async::TaskCompletionSource<>();
        return hiding->GetTask();
    }
    // Ends the running hide: the top menu goes unless refused.
    void EndHide(bool refused = false) {
        // Fails the test when no hide was asked for, which also catches a resolver that stopped
        // closing too early.
        ASSERT_TRUE(hiding.has_value());
        // The menu leaves before the result is set, so that the resolver's look at the stack after
        // the wait already sees the change.
        if (!refused) open.pop_back();
        // The source is copied out and the field cleared before the result is set. Were it cleared
        // afterwards, a next hide begun by whoever the result wakes could be wiped out.
        auto ended = *hiding;
        hiding.reset();
        ended.SetResult();
    }
    std::vector<Game::UI::IBrovanMenu*> open;
    std::optional<Platform::Async::TaskCompletionSource<>> hiding;
};

// A whole scene for one case: building a new one resets the locks, the recorded clicks and the
// menus. The tests set the office's level and its unmet checks, then step the frames.
struct Resolver {
    Resolver() {
        auto& office = t.Row("OFFICE", 3);
        // The entry used is the next level less one. An office at level 0 needs RECEPTION_1, at
        // level 1 again RECEPTION_1, and at level 2 NOWHERE, which no zone bears. The
        // investigations follow the same rule: C, C, then an empty id.
        office.zonesRequired = {"RECEPTION_1", "RECEPTION_1", "NOWHERE"};
        office.investigationsRequired = {"C", "C", ""};
        t.Row("RECEPTION", 3);
        t.Row("VAULT", 3);
        t.Zone("OFFICE_1", "OFFICE", 0);
        t.Zone("RECEPTION_1", "RECEPTION", 1);
        t.Zone("MONEY_VAULT_01", "VAULT", 1);
    }
    // Who holds the input, as "camera select tutorials", each "-" when free.
    std::string Locks() const {
        // With all three held this gives "camera gansomarronia946 tutorials", and with all free "-
        // - -". The tutorials helper starts out disabled, so a scene without any focus reads "- -
        // tutorials".
        return std::string(camera.locked ? "camera" : "-") + " " + (select.lock.empty() ? "-" : select.lock) + " " +
               (tutorials.enabled ? "-" : "tutorials");
    }
    // The reception gets a view of its own at that place; the office waits on the reception.
    Tamsel::Zones::ZoneView& ReceptionView(const glm::vec3& position) {
        Platform::Engine::SceneObject& object = world.CreateObject("Reception");
        auto& view = object.AddComponent<Tamsel::Zones::ZoneView>();
        object.transform().SetPosition(position);
        t.zones.rows.rows["RECEPTION"]->manualLoad = true;
        auto* reception = t.zones.zones().Find("RECEPTION_1");
        // The zone's earlier view is let go before the new one is bound, so that the resolver
        // finds this view and its position through BaseView.
        reception->UnbindView();
        reception->BindView(view);
        dependencies.zoneUnmet = {"OFFICE_1"};
        return view;
    }
    // The world's routines run before the camera moves on, so an arrival in one frame is noticed
    // by the waiting routine in a later one. Tests allow a frame or two beyond the bare duration
    // for this.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step();
            camera.Tick(static_cast<float>(world.frameStep()));
        }
    }

    // Declared first and so destroyed last: the resolver's destructor still needs the world to
    // stop its routines.
    Platform::Engine::World world;
    Zones::Testing::GameZoneTestContext t;
    Dependencies dependencies;
    Research research;
    Clicks clicks;
    Game::Camera::DefaultBrovanCameraService camera;
    Select select;
    Game::Tutorial::DefaultBrovanTutorialsHelper tutorials;
    Game::Investigation::Testing::RecordingInvestigationsMenu menu;
    SlowPopup popup;
    SlowStack stack;
    // Declared last, after everything it holds by reference or pointer, and therefore destroyed
    // before any of it.
    RequirementDependencyResolveService resolver{{world, t.zones.zones(), dependencies, *research.system, clicks,
                                                  camera, select, tutorials, &menu, &popup, &stack}};
};

// Covers each branch of the choice and each way it can come to nothing. A case names at most one
// result, a clicked zone or an opened card, and the other must stay empty.
TEST(RequirementResolver, LeadsAZoneToItsFirstUnmetRequirement) {
    struct Case {
        const char* name;
        std::string zone;
        std::int32_t level;
        std::set<std::string> zoneUnmet, investigationUnmet, overCap;
        Strings clicked;
        std::string popup;
    };
    // In the first case both checks fail and only the zone is clicked. The two cap cases differ in
    // the level alone: at 0 the office is unbuilt and leads to the vault, at 1 it is built and
    // leads nowhere. At level 2 the required ids are NOWHERE and empty, so no routine starts.
    for (const Case& c : {
             Case{"a zone before an investigation", "OFFICE_1", 0, {"OFFICE_1"}, {"OFFICE_1"}, {}, {"RECEPTION_1"}, ""},
             Case{"the investigation itself, its parents locked", "OFFICE_1", 1, {}, {"OFFICE_1"}, {}, {}, "C"},
             Case{"unbuilt over the cap: the vault", "OFFICE_1", 0, {}, {}, {"OFFICE_1"}, {"MONEY_VAULT_01"}, ""},
             Case{"built over the cap: nowhere", "OFFICE_1", 1, {}, {}, {"OFFICE_1"}, {}, ""},
             Case{"a required zone that names none", "OFFICE_1", 2, {"OFFICE_1"}, {}, {}, {}, ""},
             Case{"a row naming no investigation", "OFFICE_1", 2, {}, {"OFFICE_1"}, {}, {}, ""},
             Case{"everything met", "OFFICE_1", 0, {}, {}, {}, {}, ""},
             Case{"no such zone", "GONE_1", 0, {"GONE_1"}, {}, {}, {}, ""},
         }) {
        Resolver r;
        // Written straight into the model, because the level decides both which requirement is
        // looked up and whether the office counts as built.
        r.t.zones.zones().Find("OFFICE_1")->Model().level = c.level;
        r.dependencies.zoneUnmet = c.zoneUnmet;
        r.dependencies.investigationUnmet = c.investigationUnmet;
        r.dependencies.overCap = c.overCap;
        r.resolver.FocusOnZoneDependency(c.zone);
        // Half a second at 60 frames a second, well beyond the camera's 0.2 s, so that a focus has
        // run to its end.
        r.Frames(30);
        EXPECT_EQ(r.clicks.clicked, c.clicked) << c.name;
        EXPECT_EQ(r.popup.investigationId, c.popup) << c.name;
        // Since the helper starts disabled, finding it enabled shows that a focus ran through to
        // EndOfFocus, and finding it disabled shows that none began.
        const bool focused = !c.clicked.empty() || !c.popup.empty();
        EXPECT_EQ(r.tutorials.enabled, focused) << c.name << ": tutorials enabled again only after a focus";
        EXPECT_EQ(r.Locks(), focused ? "- - -" : "- - tutorials") << c.name;
    }
}

TEST(RequirementResolver, LeadsAnInvestigationToItsFirstLockedParentOnItsTab) {
    struct Case {
        const char* name;
        std::string investigation;
        Strings unlocked;
        std::string popup;
        std::optional<eInvestigationType> tab;
    };
    // B's list is GONE, A: the unknown id is dropped and A is opened. C's list is A, B: with
    // nothing unlocked A is opened, with A unlocked B, and with both unlocked there is no focus.
    for (const Case& c : {
             Case{"first locked parent, unknown ids skipped", "B", {}, "A", eInvestigationType::ECONOMY},
             Case{"only the first locked", "C", {}, "A", eInvestigationType::ECONOMY},
             Case{"the next once the first is unlocked", "C", {"A"}, "B", eInvestigationType::EMPLOYEE},
             Case{"all unlocked", "C", {"A", "B"}, "", std::nullopt},
             Case{"no parents", "A", {}, "", std::nullopt},
             Case{"no such investigation", "GONE", {}, "", std::nullopt},
         }) {
        Resolver r;
        // Finishing the investigation is what unlocks its model. It happens before the focus,
        // because the parents are checked within the call.
        for (const std::string& id : c.unlocked) r.research.system->Find(id)->FinishInvestigation();
        r.resolver.FocusOnInvestigationDependency(c.investigation);
        // Few frames are enough: no camera moves on this path, the stack is empty and the popup
        // has no animation running.
        r.Frames(2);
        EXPECT_EQ(r.popup.investigationId, c.popup) << c.name;
        EXPECT_EQ(r.menu.selectedTab, c.tab) << c.name;
        // The menu starts hidden, so a focus has to show it once, and a call without a target
        // leaves it alone.
        EXPECT_EQ(r.menu.shows, c.popup.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(r.popup.shows, c.popup.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(r.Locks(), c.popup.empty() ? "- - tutorials" : "- - -") << c.name;
    }
}

TEST(RequirementResolver, HoldsTheInputWhileTheMenusShowPollingEveryTenthOfASecond) {
    Resolver r;
    // With the menu visible the resolver skips its Show, and the popup's animation is the only
    // thing left to wait for.
    r.menu.visible = true;
    r.popup.animating = true;
    r.resolver.FocusOnInvestigationDependency("B");
    EXPECT_EQ(r.menu.shows, 0) << "an open menu only changes its tab";
    EXPECT_EQ(r.menu.selectedTab, eInvestigationType::ECONOMY);
    EXPECT_EQ(r.popup.shows, 1);
    // No frame has been stepped yet: the locks, the tab and the popup are all set within the call,
    // before the routine's first wait.
    EXPECT_EQ(r.Locks(), "camera gansomarronia946 tutorials");
    // One second, or about ten polls, each of which finds the animation still running and must
    // leave the locks in place.
    r.Frames(60);
    EXPECT_EQ(r.Locks(), "camera gansomarronia946 tutorials");
    r.popup.animating = false;
    // The next look comes at most a tenth of a second later.
    r.Frames(7);
    EXPECT_EQ(r.Locks(), "- - -");
}

// The card's solve button: the menus above the investigations menu close one at a time, each once the one
// above it has hidden, then the parent's card opens on its tab.
TEST(RequirementResolver, ACardsParentOpensOnceTheMenusAboveTheInvestigationsMenuHaveClosedOneAtATime) {
    Resolver r;
    Named shop("shop");
    r.menu.visible = true;
    // The bottom comes first, so the shop is on top and two hides are needed before the
    // investigations menu is in front.
    r.stack.open = {&r.menu, &r.popup, &shop};
    r.resolver.FocusOnInvestigationDependency("B");
    // The first hide was asked for within the call and is still unfinished, so these frames must
    // change nothing.
    r.Frames(2);
    EXPECT_TRUE(r.popup.investigationId.empty()) << "not before the menus above have closed";
    EXPECT_EQ(r.Locks(), "camera gansomarronia946 tutorials");
    r.stack.EndHide();
    // One hide has ended. The resolver notices it in a later frame, sees a new menu on top and
    // asks for the next hide, that of the card.
    r.Frames(2);
    ASSERT_TRUE(r.stack.hiding.has_value()) << "the card's hide, once the shop's has ended";
    EXPECT_EQ(r.stack.open.size(), 2u);
    r.stack.EndHide();
    r.Frames(2);
    // After the second hide the investigations menu is in front, so the loop ends without asking
    // for a third.
    EXPECT_FALSE(r.stack.hiding.has_value()) << "the investigations menu stays";
    EXPECT_EQ(r.popup.investigationId, "A");
    EXPECT_EQ(r.popup.shows, 1);
    EXPECT_EQ(r.menu.shows, 0) << "open already: only its tab changes";
    EXPECT_EQ(r.menu.selectedTab, eInvestigationType::ECONOMY);
    EXPECT_EQ(r.Locks(), "- - -");

    struct Case {
        const char* name;
        bool investigationsOpen;
        bool refused;
    };
    // In the first case the stack holds only the shop, so the investigations menu is not found in
    // it and the shop stays open. In the second the card is still on top after its hide, which
    // ends the loop after one try. The parent's card is opened in both.
    for (const Case& c : {Case{"the investigations menu not open: nothing closes", false, false},
                          Case{"a hide the stack refuses ends the closing", true, true}}) {
        Resolver again;
        again.menu.visible = c.investigationsOpen;
        again.stack.open = {&shop};
        if (c.investigationsOpen) again.stack.open = {&again.menu, &again.popup};
        again.resolver.FocusOnInvestigationDependency("B");
        // Called before any frame is stepped, which works because the routine asks for its first
        // hide within the focus call.
        if (c.refused) again.stack.EndHide(true);
        again.Frames(2);
        EXPECT_FALSE(again.stack.hiding.has_value()) << c.name;
        EXPECT_EQ(again.popup.investigationId, "A") << c.name;
        EXPECT_EQ(again.Locks(), "- - -") << c.name;
    }

    // A zone's investigation is opened over whatever shows.
    Resolver zone;
    // The card lies above the investigations menu, so a closing pass would leave a hide waiting in
    // the stack; finding none shows that the zone's path skips it.
    zone.stack.open = {&zone.menu, &zone.popup};
    zone.dependencies.investigationUnmet = {"OFFICE_1"};
    // At level 1 the next level is 2, whose required investigation is C. The office's zones count
    // as met, so the investigation is reached.
    zone.t.zones.zones().Find("OFFICE_1")->Model().level = 1;
    zone.resolver.FocusOnZoneDependency("OFFICE_1");
    zone.Frames(2);
    EXPECT_FALSE(zone.stack.hiding.has_value());
    EXPECT_EQ(zone.popup.investigationId, "C");
}

// Runs the camera's path twice on the same zone, first with the view's own position and then with
// a zoom point, and checks that the click comes only after the arrival.
TEST(RequirementResolver, LocksTheInputForTheCamerasMoveToTheZoomPointThenOpensTheZone) {
    Resolver r;
    Tamsel::Zones::ZoneView& view = r.ReceptionView({4, 0, 2});

    r.resolver.FocusOnZoneDependency("OFFICE_1");
    // Known straight after the call, since the routine asks the camera to move before its first
    // wait.
    ASSERT_TRUE(r.camera.centredOn.has_value());
    EXPECT_EQ(r.camera.centredOn->point, glm::vec3(4, 0, 2)) << "no zoom point: the view's position";
    EXPECT_FLOAT_EQ(r.camera.centredOn->duration, 0.2f);
    EXPECT_EQ(r.Locks(), "camera gansomarronia946 tutorials");
    r.Frames(11); // 0.183 s at 60 frames a second
    EXPECT_TRUE(r.clicks.clicked.empty());
    EXPECT_EQ(r.Locks(), "camera gansomarronia946 tutorials");
    // Fourteen frames in all, about 0.233 s: the move of 0.2 s is over and the routine has had a
    // frame in which to notice it.
    r.Frames(3);
    EXPECT_EQ(r.clicks.clicked, Strings{"RECEPTION_1"});
    EXPECT_EQ(r.Locks(), "- - -");

    // This gives the view its zoom point, so it has to come before the pointer is followed on the
    // next line.
    view.OnHasZoomPointChanged(true);
    view.zoomPoint->transform().SetPosition({1, 2, 3});
    r.resolver.FocusOnZoneDependency("OFFICE_1");
    EXPECT_EQ(r.camera.centredOn->point, glm::vec3(1, 2, 3));
    r.Frames(14);
    // The list still holds the first focus's click, so the second focus adds exactly one more.
    EXPECT_EQ(r.clicks.clicked, (Strings{"RECEPTION_1", "RECEPTION_1"}));
}

// The zone the camera moves to is removed during the move: the resolver lets the input go and opens nothing.
TEST(RequirementResolver, AZoneRemovedWhileTheCameraMovesIsLeftAlone) {
    Resolver r;
    r.ReceptionView({4, 0, 2});

    r.resolver.FocusOnZoneDependency("OFFICE_1");
    ASSERT_TRUE(r.camera.centredOn.has_value());
    // About 0.083 s of the 0.2 s move, so the zone is removed while the routine is waiting for the
    // camera.
    r.Frames(5);
    r.t.zones.zones().Remove("RECEPTION_1");
    // Enough frames for the rest of the move. The camera still arrives, the lookup by id then
    // finds no zone, and the routine goes on to free the locks without a click.
    r.Frames(14);
    EXPECT_TRUE(r.clicks.clicked.empty());
    EXPECT_EQ(r.Locks(), "- - -");
}

} // namespace

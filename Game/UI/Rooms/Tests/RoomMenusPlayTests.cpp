// The room menus played on the demo firm as the runner composes it (fixed frame time and seed): rooms tapped
// through the city's camera, the menus' buttons tapped by name, what they show read off the canvas.

#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Skills/Ports/SkillsMenusStandIn.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/Lawyers/LawyerDraftMenu.h"
#include "Game/UI/Rooms/AssignLawyerMenu.h"
#include "Game/UI/Rooms/DeliveryZoneMenu.h"
#include "Game/UI/Rooms/GeneratorZoneMenu.h"
#include "Game/UI/Rooms/OfficeRoomMenuController.h"
#include "Game/UI/Rooms/ReceptionMenu.h"
#include "Game/Zones/IZoneMenus.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;

// Plays the room menus end to end in a running game. The fixture starts a game and keeps its
// container; a test then arranges state through resolved services, taps a room or a button by
// canvas path, lets frames run, and compares the canvas with the model behind it. NewGame has to
// succeed before a helper is used, because the helpers go straight through the run and the
// container it sets. A change made directly on a model or service needs some frames, and sometimes
// an explicit notice to the menus, before the canvas is read.
constexpr const char* TRAFFIC = "TRAFFIC_OFFICE_01";
constexpr const char* DIVORCE = "DIVORCE_OFFICE_01";
constexpr const char* OFFICE = "Canvas/UI/Menus/OfficeRoomMenu/content";
constexpr const char* LAWYER = "Canvas/UI/Menus/OfficeRoomMenu/content/lawyerSubMenu";
constexpr const char* ASSIGN = "Canvas/UI/Menus/AssignLawyerMenu/content/staffSubMenu";
constexpr const char* DRAFT = "Canvas/UI/Menus/LawyerDraftMenu";

// Its members are public because the opening functions in WorkMenuCases are plain lambdas that
// receive the fixture by reference and call TapRoom, Tap, Zone, Resolve and Play on it from
// outside the class.
class RoomMenusPlay : public ::testing::Test {
public:
    // A failed ASSERT inside NewGame only returns from NewGame. The wrapper makes SetUp fail with
    // it, and googletest then skips the test body, which would otherwise use a null container.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(NewGame({})); }

    // Runs from SetUp, and again in a test that wants its own folder, bindings or server. It
    // returns void because the ASSERT macros need that. References and pointers taken from the
    // earlier game must not be used after a second call.
    void NewGame(PlayTest::Options options) {
        // The pointer is cleared before the run it came from is destroyed, so a failed start
        // leaves null here and not a stale container. The old run is also gone before the new one
        // is built; assigning the new one directly would have had both alive for a moment.
        game = nullptr;
        playing.reset();
        // Overwrites a seed set by the caller, so a second game in the same test is seeded like
        // the first.
        options.seed = 3;
        playing = std::make_unique<PlayTest>(std::move(options));
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
        // TapRoom projects through this camera without a check of its own, so a missing camera
        // stops the test here with a readable message.
        ASSERT_NE(Platform::Engine::Camera::main(), nullptr) << "the city's camera";
    }

    PlayTest& Play() { return *playing; }
    // Without a template argument this gives the general zone controller; a test names a derived
    // type when it needs one. An unknown id and a zone of another type both end as null from the
    // cast and throw the same error. It throws because ASSERT cannot be used in a function that
    // returns a value.
    template <class T = Brovan::Zones::BrovanZoneController>
    T& Zone(const std::string& id) {
        auto* zone = dynamic_cast<T*>(game->Resolve<Tamsel::Zones::IZonesSystem>().Find(id));
        if (!zone) throw std::runtime_error("no zone " + id);
        return *zone;
    }
    Zones::OfficeRoomController& Office(const std::string& id = TRAFFIC) {
        return Zone<Zones::OfficeRoomController>(id);
    }
    // Null when the office has no lawyer, which several tests check for. It asks the office anew
    // at each call, so it can be compared before and after an assignment.
    Lawyers::LawyerController* LawyerIn(const std::string& id) {
        return dynamic_cast<Lawyers::LawyerController*>(Office(id).Lawyer());
    }
    Lawyers::LawyersSystem& Lawyers() { return game->Resolve<Lawyers::LawyersSystem>(); }
    Brovan::Currency::BrovanCurrencyController& Money() {
        // A cast to a reference throws std::bad_cast if the money controller is of another type,
        // so no null check follows.
        return dynamic_cast<Brovan::Currency::BrovanCurrencyController&>(
            *game->Resolve<Brovan::Currency::ICurrencyService>().MoneyController());
    }
    OfficeRoomMenu& OfficeMenu() { return *game->Resolve<OfficeRoomMenuController>().menu; }
    // Takes only the menu's root name and adds the path before it, while Shown further down takes
    // the full canvas path.
    bool Visible(const std::string& root) { return UITree::IsShown(Play().world(), "Canvas/UI/Menus/" + root); }

    // A finger on the room's box, through the city's camera; then the menu's show plays.
    void TapRoom(const std::string& id) {
        const Platform::Engine::Transform& room = Zone(id).View()->transform();
        // Aims one unit above the room's own position, so a room at (4, 0, 2) is tapped through
        // the point (4, 1, 2). Only x and y of the projected point are used for the tap.
        const glm::vec3 screen =
            Platform::Engine::Camera::main()->WorldToScreenPoint(room.position() + glm::vec3(0.0f, 1.0f, 0.0f));
        UITree::TapAt(Play().world(), {screen.x, screen.y});
        Play().Run(60);
    }
    // Returns the outcome as text, such as "tapped officeTab" for a path that ends in officeTab.
    // Tests compare the whole text, so a tap with another outcome fails by name and not later
    // through a puzzling canvas state.
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(Play().world(), path).ToString();
        Play().Run(60);
        return outcome;
    }
    std::string Text(const std::string& path) { return UITree::TextOf(Play().world(), path); }
    bool Shown(const std::string& path) { return UITree::IsShown(Play().world(), path); }
    // The outcome of the tap is dropped here, so a test that depends on the menu being gone checks
    // Visible afterwards.
    void Close(const std::string& root) {
        UITree::Tap(Play().world(), "Canvas/UI/Menus/" + root + "/content/closeButton");
        Play().Run(60);
    }
    // A lawyer of the draft hired at once, without an office.
    Lawyers::LawyerController& HireOne() {
        auto& draft = game->Resolve<Lawyers::LawyerDraftSystem>();
        // Skips a candidate marked as hired and one whose lawyer id is already among the hired
        // lawyers. Calls in the same test can therefore be used to get different lawyers, as the
        // tests with two lawyers do. Running out of candidates throws.
        for (const auto& candidate : draft.DraftCandidates())
            if (!candidate->Hired() && !Lawyers().HiredLawyers().count(candidate->Candidate().Id())) {
                game->Resolve<Lawyers::ILawyerHiringSystem>().Hire(*candidate, 100.0);
                return candidate->Candidate();
            }
        throw std::runtime_error("no candidate left to hire");
    }
    // The traffic office with a lawyer of its own (a new firm's office has none yet).
    Lawyers::LawyerController& StaffOffice() {
        // Can be called whether or not the office is staffed: a lawyer already there is returned
        // as is, and only an empty office leads to a hire and an assignment.
        if (Lawyers::LawyerController* lawyer = LawyerIn(TRAFFIC)) return *lawyer;
        Lawyers::LawyerController& lawyer = HireOne();
        game->Resolve<Lawyers::LawyerSystemUIAdapter>().AssignLawyerToOfficeRoom(Office(), lawyer);
        Play().Run(2);
        return lawyer;
    }
    std::string AssignCard(const Lawyers::LawyerController& lawyer) {
        // Tries both widget kinds in both grids over slots 0 to 4, so 20 paths at most, and
        // returns the first shown card with the lawyer's name. The returned path itself tells the
        // caller which grid and kind the card is in. A lawyer beyond the fifth slot is not found,
        // and two lawyers of the same name cannot be told apart.
        for (const char* grid : {"gridUnassigned", "gridAssigned"})
            for (int i = 0; i < 5; ++i)
                for (const char* kind : {"UnassignedLawyerWidget_", "AssignedLawyerWidget_"}) {
                    const std::string card = std::string(ASSIGN) + "/" + grid + "/" + kind + std::to_string(i);
                    if (Shown(card) && Text(card + "/nameLabel") == lawyer.GetName()) return card;
                }
        // An empty path makes the callers' search for a grid name come back as npos, so their
        // check fails before a button path is built from it.
        return {};
    }

    template <class T>
    T& Resolve() {
        return game->Resolve<T>();
    }
    // What an investigation or a build that meets a requirement tells the open menus.
    void OnRequirementMet() {
        // Open menus that do not implement the listener give null from the cast and are passed
        // over.
        for (IBrovanMenu* menu : game->Resolve<IBrovanMenuStack>().OpenMenus())
            if (auto* listener = dynamic_cast<IRequirementDependencyResolveEventListener*>(menu))
                listener->OnRequirementFinish();
        Play().Run(2);
    }

    // Owns the run. The container pointer below is taken from it and is valid only until this is
    // reset or replaced.
    std::unique_ptr<PlayTest> playing;
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(RoomMenusPlay, ATapOnTheOfficeOpensItsLawyerPageEveryTime) {
    Lawyers::LawyerController* lawyer = &StaffOffice();
    TapRoom(TRAFFIC);
    ASSERT_TRUE(Visible("OfficeRoomMenu"));
    // Compares addresses: the menu must hold the very controller that the zones system returns for
    // the tapped room.
    EXPECT_EQ(OfficeMenu().Zone(), &Office());
    EXPECT_TRUE(Shown(LAWYER));
    EXPECT_FALSE(Shown(std::string(OFFICE) + "/officeSubMenu"));
    EXPECT_TRUE(Shown(std::string(LAWYER) + "/assignedLayerWidget"));
    EXPECT_FALSE(Shown(std::string(LAWYER) + "/withoutLayerWidget"));
    EXPECT_EQ(Text(std::string(LAWYER) + "/assignedLayerWidget/nameLabel"), lawyer->GetName());
    EXPECT_EQ(Text(std::string(OFFICE) + "/tabs/lawyerTab/label"), "Lawyer");

    // The office page, then closed and opened again: the lawyer page comes first.
    EXPECT_EQ(Tap(std::string(OFFICE) + "/tabs/officeTab"), "tapped officeTab");
    EXPECT_TRUE(Shown(std::string(OFFICE) + "/officeSubMenu"));
    EXPECT_FALSE(Shown(LAWYER));
    EXPECT_EQ(Text(std::string(OFFICE) + "/officeSubMenu/roomInfoWidget/nameLabel"), "Traffic office");
    Close("OfficeRoomMenu");
    EXPECT_FALSE(Visible("OfficeRoomMenu"));
    TapRoom(TRAFFIC);
    ASSERT_TRUE(Visible("OfficeRoomMenu"));
    EXPECT_TRUE(Shown(LAWYER));
    EXPECT_FALSE(Shown(std::string(OFFICE) + "/officeSubMenu"));
}

// Covers both kinds of card at once: the office's present lawyer is listed as assigned with "Move
// here", the newly hired one as unassigned with "Assign".
TEST_F(RoomMenusPlay, ChangeListsTheHiredLawyersAndTheOnePickedTakesTheOffice) {
    Lawyers::LawyerController* first = &StaffOffice();
    Lawyers::LawyerController& second = HireOne();
    TapRoom(TRAFFIC);
    EXPECT_EQ(Tap(std::string(LAWYER) + "/assignedLayerWidget/buttonChange"), "tapped buttonChange");
    ASSERT_TRUE(Visible("AssignLawyerMenu"));
    const std::string firstCard = AssignCard(*first);
    const std::string secondCard = AssignCard(second);
    EXPECT_NE(firstCard.find("gridAssigned/AssignedLawyerWidget_"), std::string::npos) << firstCard;
    ASSERT_NE(secondCard.find("gridUnassigned/UnassignedLawyerWidget_"), std::string::npos) << secondCard;
    EXPECT_EQ(Text(secondCard + "/actionButton/actionLabel"), "Assign");
    EXPECT_EQ(Text(firstCard + "/actionButton/actionLabel"), "Move here");

    EXPECT_EQ(Tap(secondCard + "/actionButton"), "tapped actionButton");
    // Picking a card replaces the lawyer: the new one takes the office and the former one ends
    // with no office. The menu underneath must show the new name without being reopened.
    EXPECT_EQ(LawyerIn(TRAFFIC), &second);
    EXPECT_EQ(first->Office(), nullptr) << "the office's first lawyer is free";
    EXPECT_FALSE(Visible("AssignLawyerMenu")) << "the assign menu closes itself";
    ASSERT_TRUE(Visible("OfficeRoomMenu"));
    EXPECT_EQ(Text(std::string(LAWYER) + "/assignedLayerWidget/nameLabel"), second.GetName());
    // The portrait is a second way to the same list.
    EXPECT_EQ(Tap(std::string(LAWYER) + "/assignedLayerWidget/lawyerIconButton"), "tapped lawyerIconButton");
    EXPECT_TRUE(Visible("AssignLawyerMenu"));
}

TEST_F(RoomMenusPlay, RemoveShowsTheInvitationWhoseButtonsListTheFreeLawyersOrOpenTheDraft) {
    Lawyers::LawyerController* lawyer = &StaffOffice();
    TapRoom(TRAFFIC);
    EXPECT_EQ(Tap(std::string(LAWYER) + "/assignedLayerWidget/buttonRemove"), "tapped buttonRemove");
    EXPECT_EQ(LawyerIn(TRAFFIC), nullptr);
    EXPECT_FALSE(Shown(std::string(LAWYER) + "/assignedLayerWidget"));
    EXPECT_TRUE(Shown(std::string(LAWYER) + "/withoutLayerWidget"));

    // A free lawyer: both invitation buttons give the list.
    for (const char* button : {"buttonAssign", "buttonIconAssign"}) {
        EXPECT_EQ(Tap(std::string(LAWYER) + "/withoutLayerWidget/" + button), std::string("tapped ") + button);
        EXPECT_TRUE(Visible("AssignLawyerMenu")) << button;
        EXPECT_FALSE(Visible("LawyerDraftMenu")) << button;
        Close("AssignLawyerMenu");
        EXPECT_FALSE(Visible("AssignLawyerMenu")) << button;
    }

    // None free (the lawyer gone to another office): both open the draft, whose hire lands in this office.
    Zone(DIVORCE).Build().LevelUpInstantly();
    // Moving the one hired lawyer to the second office leaves the traffic office empty and nobody
    // free, the state in which the invitation leads to the draft. The check on
    // IsAnyLawyerAvailable confirms it before the buttons are tried.
    game->Resolve<Lawyers::LawyerSystemUIAdapter>().AssignLawyerToOfficeRoom(Office(DIVORCE), *lawyer);
    Play().Run(2);
    ASSERT_FALSE(Lawyers().IsAnyLawyerAvailable());
    // The order is the reverse of the loop above, and the break leaves the draft open after the
    // last button, because the offer below is made while the draft is open over this office.
    for (const char* button : {"buttonIconAssign", "buttonAssign"}) {
        EXPECT_EQ(Tap(std::string(LAWYER) + "/withoutLayerWidget/" + button), std::string("tapped ") + button);
        EXPECT_TRUE(Visible("LawyerDraftMenu")) << button;
        EXPECT_FALSE(Visible("AssignLawyerMenu")) << button;
        if (std::string(button) == "buttonAssign") break;
        Close("LawyerDraftMenu");
    }
    auto& draft = game->Resolve<LawyerDraftMenuController>();
    auto& candidate = *game->Resolve<Lawyers::LawyerDraftSystem>().DraftCandidates().front();
    // The left side runs first, so Hired is read after the offer was made. Either a true result or
    // a candidate who is hired by then lets the test go on.
    ASSERT_TRUE(draft.OnClickMakeOffer(1.0e9, candidate) || candidate.Hired()) << "an offer no lawyer refuses";
    EXPECT_EQ(LawyerIn(TRAFFIC), &candidate.Candidate());
    EXPECT_TRUE(Shown(std::string(LAWYER) + "/assignedLayerWidget")) << "the office menu under the draft refreshed";
    EXPECT_EQ(Text(std::string(LAWYER) + "/assignedLayerWidget/nameLabel"), candidate.Candidate().GetName());
}

TEST_F(RoomMenusPlay, TheLawyerOfAnotherOfficePickedLeavesThatOfficeWithoutOne) {
    Zone(DIVORCE).Build().LevelUpInstantly();
    ASSERT_TRUE(Zone(DIVORCE).IsBuilt());
    Lawyers::LawyerController& other = HireOne();
    game->Resolve<Lawyers::LawyerSystemUIAdapter>().AssignLawyerToOfficeRoom(Office(DIVORCE), other);
    ASSERT_EQ(LawyerIn(DIVORCE), &other);
    // Runs after the other lawyer has been placed in the divorce office, so each office starts
    // with a lawyer of its own and the pick has something to displace on both sides.
    Lawyers::LawyerController* own = &StaffOffice();

    TapRoom(TRAFFIC);
    EXPECT_EQ(Tap(std::string(LAWYER) + "/assignedLayerWidget/buttonChange"), "tapped buttonChange");
    const std::string card = AssignCard(other);
    ASSERT_NE(card.find("gridAssigned"), std::string::npos) << card;
    EXPECT_EQ(Tap(card + "/actionButton"), "tapped actionButton");
    // The move is not a swap: the picked lawyer leaves the divorce office, that office stays
    // empty, and the traffic office's former lawyer becomes free.
    EXPECT_EQ(LawyerIn(TRAFFIC), &other);
    EXPECT_EQ(LawyerIn(DIVORCE), nullptr);
    EXPECT_EQ(own->Office(), nullptr);
}

TEST_F(RoomMenusPlay, ALawyerFreedThenFiredInTheDraftOverTheMenuLeavesTheInvitation) {
    Lawyers::LawyerController* lawyer = &StaffOffice();
    // The id is copied while the lawyer is still employed, so the check after the firing does not
    // have to read through the pointer.
    const std::int32_t id = lawyer->Id();
    TapRoom(TRAFFIC);
    // The draft over the office menu: its staff tab frees the lawyer, then fires it.
    game->Resolve<LawyerDraftMenuController>().Show(static_cast<ILawyerDraftOfficeMenu*>(nullptr));
    Play().Run(60);
    ASSERT_TRUE(Visible("LawyerDraftMenu"));
    auto& draft = game->Resolve<LawyerDraftMenuController>();
    // The lawyer is taken out of the office first and fired second, as the test's name says; the
    // office menu below the draft has to cope with both changes by the time it is uncovered.
    EXPECT_TRUE(draft.OnUnAssign(*lawyer));
    Lawyers().FireLawyer(*lawyer);
    Play().Run(2);
    ASSERT_EQ(Lawyers().HiredLawyers().count(id), 0u);
    Close("LawyerDraftMenu");
    ASSERT_TRUE(Visible("OfficeRoomMenu"));
    EXPECT_FALSE(Shown(std::string(LAWYER) + "/assignedLayerWidget"));
    EXPECT_TRUE(Shown(std::string(LAWYER) + "/withoutLayerWidget"));
    // Remove asked again without a lawyer does nothing.
    game->Resolve<OfficeRoomMenuController>().OnRemoveClicked();
    EXPECT_EQ(LawyerIn(TRAFFIC), nullptr);
    EXPECT_TRUE(Shown(std::string(LAWYER) + "/withoutLayerWidget"));
}

TEST_F(RoomMenusPlay, TheGeneratorMenuShowsItsWorkerOrThatNobodyWorksThere) {
    auto& generator = Zone<Zones::GeneratorZoneController>("PARALEGAL_CUBICLE_01");
    if (!generator.IsBuilt()) generator.Build().LevelUpInstantly();
    auto& controller = Resolve<GeneratorZoneMenuController>();
    const std::string info = "Canvas/UI/Menus/GeneratorZoneMenu/content/employeeZoneWidget";
    // One state of the generator with what the menu should show for it. The name is a function so
    // that it is evaluated at the check, and the portrait is a predicate because for a worker it
    // only matters that the sprite is neither empty nor the locked one.
    struct Case {
        bool worker;
        std::function<std::string()> name;
        std::function<bool(const std::string&)> portrait;
    };
    // Hires only when the desk is empty, and adds money first so that the price does not get in
    // the way.
    if (!generator.AssociatedEmployee()) {
        Money().AddAmount(1.0e6, "Test", "", "");
        Resolve<Employees::UIEmployeesAdapter>().HireEmployee("PARALEGAL");
        Play().Run(2);
    }
    const Brovan::Employees::EmployeeController* employee = generator.AssociatedEmployee();
    ASSERT_NE(employee, nullptr) << "a paralegal hired works at the generator";
    // The name is copied because the second round frees the employee.
    const std::string workerName = employee->GetName();
    // The round with a worker has to come first: the other one frees the employee and nothing here
    // puts one back.
    for (const Case& c : {Case{true, [&] { return workerName; },
                               [](const std::string& s) { return s != "portrait_locked" && !s.empty(); }},
                          Case{false, [] { return std::string("Nobody works here"); },
                               [](const std::string& s) { return s == "portrait_locked"; }}}) {
        // The employee is freed while the menu is closed, so the second round checks what a fresh
        // opening shows, not a live refresh.
        if (!c.worker) generator.FreeEmployee();
        controller.ShowMenu(generator);
        Play().Run(60);
        ASSERT_TRUE(Visible("GeneratorZoneMenu")) << c.worker;
        EXPECT_EQ(controller.Zone(), &generator);
        EXPECT_EQ(Text(info + "/nameLabel"), c.name()) << c.worker;
        EXPECT_TRUE(c.portrait(UITree::SpriteOf(Play().world(), info + "/portraitImage"))) << c.worker;
        EXPECT_EQ(Text(info + "/zoneNameLabel"), "Paralegal desk") << c.worker;
        Close("GeneratorZoneMenu");
    }
}

// The activate-skills menu as the office's skills button reaches it: each opening recorded.
struct RecordingSkillsMenus : Skills::SkillsMenusStandIn {};

TEST_F(RoomMenusPlay, TheOfficesSkillsButtonShowsOnlyForAnOwnedSkillAndOpensItsActivationForTheOffice) {
    // A player kept in a folder of the test's own, to come back to.
    Platform::Testing::TemporaryFolder folder{"brovan_roommenus"};
    // Replaces the game that SetUp started with one that keeps its data in the folder. The first
    // half of the test checks that the button is hidden while no fitting skill is owned.
    ASSERT_NO_FATAL_FAILURE(NewGame({.folder = folder.path()}));
    TapRoom(TRAFFIC);
    ASSERT_TRUE(Visible("OfficeRoomMenu"));
    EXPECT_FALSE(Shown(std::string(OFFICE) + "/skillWidget")) << "no owned skill lists the office's type";
    Close("OfficeRoomMenu");

    // The whole-office skill held on the server; the next run of the same player shows the button.
    const std::string player = Play().project().Resolve<Tamsel::Core::User::UserModel>().id_user;
    // Holding the server here keeps it alive past the end of the first run, so the second run
    // meets the same server with the skill already granted.
    const auto server = Play().sharedServer();
    ASSERT_FALSE(server
                     ->Control({{"action", "skills"},
                                {"id_user", player},
                                {"skills", {{"SK_ENTIRE_OFFICE", {{"level", 1}, {"tokens", 0}}}}}})
                     .is_null());
    RecordingSkillsMenus skillsMenus;
    // Ends the first run before the second one starts on the same folder and server.
    playing.reset();
    ASSERT_NO_FATAL_FAILURE(NewGame({.folder = folder.path(),
                                     .bind =
                                         [&skillsMenus](Platform::DI::DiContainer& project) {
                                             // Puts the recorder behind the skills menus'
                                             // interface, so the opening caused by the button can
                                             // be read from the test.
                                             project.Bind<Skills::ISkillsMenus>().FromInstance(skillsMenus);
                                         },
                                     .server = server}));
    auto* skill = Resolve<Brovan::Skills::ISkillsSystem>().Find("SK_ENTIRE_OFFICE");
    ASSERT_NE(skill, nullptr);
    // Shows that the skill granted on the server has reached the client; without it a hidden
    // button below would not say which half failed.
    ASSERT_TRUE(skill->Model().IsUnlocked());
    StaffOffice();
    ASSERT_TRUE(Play().RunUntil([&] { return skill->CanActivate(); }, PlayTest::Frames(120))) << "energy for it";
    TapRoom(TRAFFIC);
    ASSERT_TRUE(Shown(std::string(OFFICE) + "/skillWidget"));
    EXPECT_EQ(Tap(std::string(OFFICE) + "/skillWidget"), "tapped skillWidget");
    ASSERT_FALSE(skillsMenus.opened.empty());
    // The record is the office type, a space and the zone id, here "TrafficOffice
    // TRAFFIC_OFFICE_01".
    EXPECT_EQ(skillsMenus.opened.back(), std::string("TrafficOffice ") + TRAFFIC);

    // Activated from there, the skill works on this office: the activate-skills menu holds its id.
    EXPECT_EQ(skillsMenus.ActivateSkillsMenuAdditionalData(), TRAFFIC);
    ASSERT_TRUE(Resolve<Skills::UISkillAdapter>().TryActivateSkill(*skill));
    Play().Run(2);
    EXPECT_FALSE(skill->CanActivate()) << "used";
}

// The four menus of working zones, each opened as the game opens it: a level and an improvement bought inside, a
// tier prize claimed from the local server, and a build ending elsewhere, each shown at once by the open menu.
std::string LevelText(const Brovan::Improvements::ImprovementModel& improvement) {
    // Builds the label a row is expected to show: level 2 of 5 reads "2/5", and an improvement at
    // its highest level reads "Max" in place of the numbers.
    return improvement.IsAtMaxLevel()
               ? "Max"
               : std::to_string(improvement.Level()) + "/" + std::to_string(improvement.StaticModel().maxLevel);
}

// What differs between the four menus: the zone, the value by which the zones ask for a refresh,
// the canvas path under which both the improvements list and the level widget lie, and the way to
// open the menu.
struct WorkMenuCase {
    const char* zone;
    Zones::IZoneMenus::eRoomMenu row;
    const char* content;
    std::function<void(RoomMenusPlay&)> open;
};

// The parameter is an index into WorkMenuCases, not the case itself.
class WorkMenusPlay : public RoomMenusPlay, public ::testing::WithParamInterface<int> {};

std::vector<WorkMenuCase> WorkMenuCases() {
    return {
        {TRAFFIC, Zones::IZoneMenus::eRoomMenu::OFFICE_ROOM, "Canvas/UI/Menus/OfficeRoomMenu/content/officeSubMenu",
         [](RoomMenusPlay& t) {
             // Needs two steps because a tapped office opens on its lawyer page, while the
             // improvements and the level are on the office page.
             t.TapRoom(TRAFFIC);
             t.Tap(std::string(OFFICE) + "/tabs/officeTab");
         }},
        {"RECEPTION_01", Zones::IZoneMenus::eRoomMenu::RECEPTION, "Canvas/UI/Menus/ReceptionMenu/content",
         [](RoomMenusPlay& t) { t.TapRoom("RECEPTION_01"); }},
        {"PARALEGAL_CUBICLE_01", Zones::IZoneMenus::eRoomMenu::GENERATOR_ZONE,
         "Canvas/UI/Menus/GeneratorZoneMenu/content",
         [](RoomMenusPlay& t) {
             // Opened through its controller and not by a tap, so the frames that TapRoom would
             // have run for the showing are run here.
             t.Resolve<GeneratorZoneMenuController>().ShowMenu(
                 t.Zone<Zones::GeneratorZoneController>("PARALEGAL_CUBICLE_01"));
             t.Play().Run(60);
         }},
        {"DELIVERY_BOOTH_01", Zones::IZoneMenus::eRoomMenu::DELIVERY_ZONE, "Canvas/UI/Menus/DeliveryZoneMenu/content",
         [](RoomMenusPlay& t) {
             t.Resolve<DeliveryZoneMenuController>().ShowMenu(
                 t.Zone<Zones::DeliveryBoothController>("DELIVERY_BOOTH_01"));
             t.Play().Run(60);
         }},
    };
}

TEST_P(WorkMenusPlay, WhatChangesInsideOrElsewhereShowsInTheOpenMenu) {
    // Copied because WorkMenuCases returns a temporary vector; a reference to its element would
    // dangle after this line.
    const WorkMenuCase c = WorkMenuCases().at(GetParam());
    auto& zone = Zone(c.zone);
    if (!zone.IsBuilt()) zone.Build().LevelUpInstantly();
    ASSERT_TRUE(zone.IsBuilt()) << c.zone;
    Money().AddAmount(1.0e6, "Test", "", "");
    c.open(*this);
    const std::string content = c.content;
    ASSERT_TRUE(Shown(content + "/improvementsListWidget")) << c.zone;
    auto* tier = Improvements::BrovanZoneImprovementSubController::Of(zone);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(Text(content + "/improvementsListWidget/titleLabel"), "Rank I");
    EXPECT_EQ(Text(content + "/levelWidget/levelLabel"), "Level " + std::to_string(zone.Model().level));

    // An improvement level bought with its row's button.
    Brovan::Improvements::ImprovementModel& first = *tier->GetAllImprovements().front();
    const std::string row = content + "/improvementsListWidget/rows/ZoneImprovementWidget_" + first.Id();
    // Price and balance are read before the tap, since the purchase changes the balance and the
    // price is asked for the improvement's next level.
    const double price = tier->GetLevelUpPrice(first.Id());
    const double money = Money().GetAmount();
    EXPECT_EQ(Tap(row + "/Improve_Button_" + first.StatToImprove()), "tapped Improve_Button_" + first.StatToImprove());
    EXPECT_EQ(first.Level(), 1);
    EXPECT_DOUBLE_EQ(Money().GetAmount(), money - price);
    EXPECT_EQ(Text(row + "/levelLabel"), "1/" + std::to_string(first.StaticModel().maxLevel));
    // A level given behind the menu's back shows once the zones ask its row to refresh, once the hub tells the
    // top menu of an improvement, and once a build ends elsewhere.
    const std::vector<std::pair<const char*, std::function<void()>>> refreshes{
        {"the zones' refresh of its row", [&] { Resolve<Zones::IZoneMenus>().TryRefresh(c.row); }},
        {"the hub's word to the top menu", [&] { Resolve<IBrovanMenuStack>().NotifyTopMenuImproveLevelUp(); }},
        {"a build ended elsewhere",
         [&] {
             // Starts a build in the divorce office and ends it at once. None of the four cases
             // uses that zone, so the open menu learns of a build that is not its own.
             Zone(DIVORCE).Build().LevelUp();
             Zone(DIVORCE).Build().FinishBuildingProcess();
         }},
    };
    // Each round raises a level directly on the model, checks that the label is still the old one,
    // then sends one kind of notice and expects the new label. The middle check proves that the
    // notice, and not the passing frames, made the change.
    for (const auto& [what, refresh] : refreshes) {
        Brovan::Improvements::ImprovementModel* hidden = nullptr;
        for (Brovan::Improvements::ImprovementModel* improvement : tier->GetAllImprovements())
            if (!hidden && improvement->CanLevelUp() && improvement != &first) hidden = improvement;
        // The bought improvement is used only if it keeps a level in reserve, because its button
        // is tapped again below. With a maximum of 5, level 3 passes since 3 + 1 < 5, while level
        // 4 does not and the next assertion stops the test.
        if (!hidden && first.Level() + 1 < first.StaticModel().maxLevel) hidden = &first;
        ASSERT_NE(hidden, nullptr) << what;
        const std::string hiddenRow = content + "/improvementsListWidget/rows/ZoneImprovementWidget_" + hidden->Id();
        const std::string shown = Text(hiddenRow + "/levelLabel");
        ASSERT_TRUE(hidden->LevelUp());
        Play().Run(2);
        ASSERT_EQ(Text(hiddenRow + "/levelLabel"), shown) << what << ": nothing told the menu yet";
        refresh();
        Play().Run(2);
        EXPECT_EQ(Text(hiddenRow + "/levelLabel"), LevelText(*hidden)) << what;
    }

    // With the tier past its first prize, the next level bought claims it from the server.
    ASSERT_GE(tier->Progress(), tier->GetProgressPrizes().front());
    // The purchase that triggers the claim needs a level left on this improvement, which the
    // choice in the loop above preserves.
    ASSERT_TRUE(first.CanLevelUp());
    const int stars = tier->GetImprovementStars();
    EXPECT_EQ(Tap(row + "/Improve_Button_" + first.StatToImprove()), "tapped Improve_Button_" + first.StatToImprove());
    // The prizes due after it are claimed in turn.
    ASSERT_TRUE(Play().WaitUntil([&] {
        // Waits for three things: the stars have risen, no prize is pending (index -1), and the
        // loading popup is gone, so that it cannot stand in the way of the taps that follow.
        return tier->GetImprovementStars() > stars && tier->GetPendingPrizeIndex() == -1 && !Visible("LoadingPopup");
    })) << "the tier's prizes, from the server";
    Play().Run(30);
    // Uses LevelText because this improvement may have reached its highest level by now, where the
    // label is "Max".
    EXPECT_EQ(Text(row + "/levelLabel"), LevelText(first));

    // The tier complete and its prizes given: the next level is offered, and bought inside.
    for (Brovan::Improvements::ImprovementModel* improvement : tier->GetAllImprovements())
        while (improvement->LevelUp()) {
        }
    // Marks the last prize as given directly on the tier, without asking the server. With three
    // prizes the index is 2. The cast comes before the subtraction, so an empty list would give -1
    // and not wrap around as an unsigned size.
    tier->SetLastPrizeGiven(static_cast<std::int32_t>(tier->GetProgressPrizes().size()) - 1);
    // The levels and the prize mark were set behind the menu's back, so the open menu has to be
    // told before it can offer the next level.
    OnRequirementMet();
    ASSERT_TRUE(Shown(content + "/levelWidget/nextLevelPanel")) << c.zone;
    Money().AddAmount(1.0e6, "Test", "", "");
    // The cost is asked for the level to be reached, so a zone at level 1 asks for level 2. It is
    // read before the tap, while the model still holds the old level.
    const double levelPrice = zone.GetBuildMoneyCost(zone.Model().level + 1);
    const double beforeLevel = Money().GetAmount();
    EXPECT_EQ(Tap(content + "/levelWidget/nextLevelPanel/levelUpButton"), "tapped levelUpButton");
    // The purchase starts a build and takes the money at once; the level widget then swaps the
    // offer for the progress panel, so the same level cannot be offered while it is being built.
    EXPECT_TRUE(zone.Build().IsBuilding());
    EXPECT_DOUBLE_EQ(Money().GetAmount(), beforeLevel - levelPrice);
    EXPECT_TRUE(Shown(content + "/levelWidget/levelUpInProgressPanel"));
    EXPECT_FALSE(Shown(content + "/levelWidget/nextLevelPanel"));
}

// Range leaves out its end, giving indices 0 to 3 for the four rows of WorkMenuCases. A new row is
// not run until the end is raised, and an end past the rows makes at() throw.
INSTANTIATE_TEST_SUITE_P(FourMenus, WorkMenusPlay, ::testing::Range(0, 4));

} // namespace
} // namespace Tamsel::Brovan::Game::UI

// The lawyer's and partner's actions, each on a one-state machine over real people and a fake room: the
// greeting at the nearest talk point, the client sent to its place by a request, the office asked to start and
// to process, the partner's rest walk and the staff's walks to slots of their own zone.

#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleAnimationRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleMoveRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"
#include "Modules/Zones/Runtime/Secondary/IMeetingRoomCase.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"
#include "packages/zones/Tests/OneStateMachine.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

namespace Tamsel::Brovan::Game::Employees {
namespace {

using Brovan::People::BrovanPeopleController;
using Strings = std::vector<std::string>;
namespace Z = Brovan::Zones;

// An office to its lawyer and a meeting room to its partner.
class Office : public Tamsel::Zones::ZoneController, public Z::ILawyerOfficeZone, public Z::IMeetingRoomCase {
public:
    using ZoneController::ZoneController;
    // The lawyer's half of the room: a flag, a call counter and a client, all set or read directly
    // by the tests.
    bool CanStartProcedure() const override { return canStart; }
    void ProcessClient() override { ++processed; }
    BrovanPeopleController* CurrentClient() const override { return client; }
    // Derived from the same pointer that AssignedCaseClient returns, so the two answers cannot
    // contradict each other.
    bool HasAssignedCase() const override { return caseClient != nullptr; }
    BrovanPeopleController* AssignedCaseClient() const override { return caseClient; }
    bool canStart = false;
    int processed = 0;
    BrovanPeopleController* client = nullptr;
    // Separate from `client`: the lawyer's actions look at one and the partner's at the other, so
    // setting one does not give the other a client.
    BrovanPeopleController* caseClient = nullptr;
};

// The factory serves both zones of the fixture, so the reception is an Office underneath too; only
// the row's zone type tells them apart.
struct OfficeFactory : Tamsel::Zones::IZoneControllerFactory {
    std::unique_ptr<Tamsel::Zones::ZoneController> Create(std::unique_ptr<Tamsel::Zones::ZoneModel> model) override {
        auto made = std::make_unique<Office>(std::move(model));
        // Runs on a container that the fixture stores here before any zone is requested; creating
        // a zone earlier would dereference null.
        made->Inject(*container);
        return made;
    }
    Platform::DI::DiContainer* container = nullptr;
};

// Two zones, a lawyer belonging to the office, and a client nobody has claimed. The office O1
// serves the lawyer and doubles as the partner's meeting room, while the reception R1 is where a
// partner greets and where staff find a chair.
class LawyerActions : public Brovan::People::Testing::PeopleLayerTestWorld, public ::testing::Test {
protected:
    // The people leave before the rooms whose slots they hold: this fixture's zones go before its base.
    ~LawyerActions() override { system().Dispose(); }

    LawyerActions() {
        RegisterEmployeesFsm();
        zones.Row("OFFICE", 1, {}).zoneType = "OfficeRoom";
        // Throws if the zone is not an Office, so a broken factory binding shows up here at once.
        office = &dynamic_cast<Office&>(zones.Zone("O1", "OFFICE", 1));
        // Two talk points at equal distance from the client at the origin, each naming a client place.
        const std::pair<Z::eSlotType, glm::vec3> slots[] = {{Z::eSlotType::TalkPoint, {2.0f, 0.0f, 0.0f}},
                                                            {Z::eSlotType::TalkPoint, {-2.0f, 0.0f, 0.0f}},
                                                            {Z::eSlotType::Client, {1.0f, 0.0f, 0.0f}},
                                                            {Z::eSlotType::Client, {-1.0f, 0.0f, 0.0f}}};
        // Slot ids follow this order, so the tests can speak of talk points 0 and 1 and client
        // places 2 and 3.
        for (const auto& [type, at] : slots) {
            auto& view = world.CreateObject("Slot").AddComponent<Z::SlotView>();
            view._slotType = type;
            view.transform().SetPosition(at);
            views.push_back(&view);
        }
        views[0]->slotDependency = views[2];
        views[1]->slotDependency = views[3];
        // Zone views are indexed in the order the zones are made: the office is 0 and the
        // reception, made below, is 1.
        zones.views[0]->slots.assign(views.begin(), views.end());
        // The slots were attached after the zone was created, so the zone has to be refreshed
        // before it knows them.
        office->RefreshZoneLogic();
        // The reception: a talk point naming a client place, and a chair.
        zones.Row("HALL", 1, {}).zoneType = "Reception";
        reception = &zones.Zone("R1", "HALL", 1);
        std::vector<Z::SlotView*> hall;
        for (Z::eSlotType type : {Z::eSlotType::TalkPoint, Z::eSlotType::Client, Z::eSlotType::Chair}) {
            auto& view = world.CreateObject("Slot").AddComponent<Z::SlotView>();
            view._slotType = type;
            // The size is read before the slot is added, so the three get x = 5, 6 and 7: the talk
            // point at 5, the client place at 6 and the chair at 7. The employee test expects the
            // walk to end at 7 and the teleport at 5.
            view.transform().SetPosition({5.0f + static_cast<float>(hall.size()), 0.0f, 0.0f});
            hall.push_back(&view);
        }
        // Within the reception, talk point 0 names client place 1; the chair, slot 2, is linked to
        // nothing.
        hall[0]->slotDependency = hall[1];
        zones.views[1]->slots.assign(hall.begin(), hall.end());
        reception->RefreshZoneLogic();
        // The people's container is separate from the one the zones are built with, so it is given
        // the zones system here; the actions run against this container.
        container.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(zones.zones());
        container.Bind<Platform::Engine::Random>().FromInstance(random);
        // Spawned while `employees` is still false, so the lawyer and the client are plain people
        // and not employee controllers.
        lawyer = &SpawnPerson();
        lawyer->brovanModel()->associatedZoneId = "O1";
        client = &SpawnPerson();
    }

    // Employees when `employees` is set, else plain game people.
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        if (!employees) return PeopleLayerTestWorld::CreateController(std::move(model));
        // Built through the container so that its dependencies are filled in, and given its model
        // afterwards.
        auto made = container.Instantiate<Brovan::Employees::EmployeeController>();
        made->SetModel(std::move(model));
        return made;
    }

    // Runs one action as `who`, or as the lawyer when nobody is named, and returns the event it
    // sent, or "Act" if it sent none and the machine stayed in its state.
    std::string Run(const std::string& action, BrovanPeopleController* who = nullptr) {
        if (!who) who = lawyer;
        machine = std::make_unique<Tamsel::Zones::Testing::OneStateMachine>(
            action, R"({"Wave": {"type": "string", "value": "wave"}})", container, Strings{"YES", "NO", "OTHER"},
            [who](Platform::Fsm::Action& a) {
                // The person has to be set before the machine runs, because the action reads its
                // zone and slots through it.
                if (auto* people = dynamic_cast<People::BrovanPeopleFsmBaseAction*>(&a)) people->Person = who;
            });
        return machine->Run();
    }
    // The slot the client's current request sends it to; -1 without a move request.
    std::int32_t RequestedSlot() const {
        const auto* move = Move();
        return move ? move->slotId : -1;
    }
    // Null when the client has no request or one of another kind. Tests that also need the zone
    // read it from here, because slot ids repeat between zones.
    const Brovan::People::PeopleMoveRequest* Move() const {
        return dynamic_cast<const Brovan::People::PeopleMoveRequest*>(client->Requests()->TargetRequest().get());
    }
    Tamsel::Zones::SlotController* LawyerSlot() const { return lawyer->Slot()->CurrentLockedSlot(); }

    // Must stay above `zones`: the lambda in that initializer stores the container in this factory
    // while the context is being built.
    OfficeFactory factory;
    Tamsel::Zones::Testing::ZonesTestContext zones{[this](Platform::DI::DiContainer& c) {
        factory.container = &c;
        c.Bind<Tamsel::Zones::IZoneControllerFactory>().FromInstance(
            static_cast<Tamsel::Zones::IZoneControllerFactory&>(factory));
    }};
    Platform::Engine::Random random{3};
    // Set it before calling SpawnPerson; it decides the type of people made from then on and does
    // not change those already there.
    bool employees = false;
    Office* office = nullptr;
    Tamsel::Zones::ZoneController* reception = nullptr;
    std::vector<Z::SlotView*> views;
    BrovanPeopleController* lawyer = nullptr;
    BrovanPeopleController* client = nullptr;
    // Holds the last machine so that what it started can still be inspected after Run. Being
    // declared last, it goes first when the fixture's members are destroyed.
    std::unique_ptr<Tamsel::Zones::Testing::OneStateMachine> machine;
};

// The missing client has its own event, NO; the other three failures share OTHER.
const char* const GREET = R"({"action": "LawyerGoToGreetClient", "clientNotFound": "NO", "zoneNotFound": "OTHER",
                              "noTalkPointAvailable": "OTHER", "clientSlotNotFound": "OTHER"})";

// With `client` null, all five actions take their "no client" way out, and neither the lawyer nor
// the client is given anything to do.
TEST_F(LawyerActions, WithoutAClientEveryClientActionSaysSo) {
    for (const char* action : {
             GREET,
             R"({"action": "LawyerRequestClientMoveToOffice", "clientNotFound": "NO", "officeNotFound": "OTHER"})",
             R"({"action": "LawyerForceClientInOffice", "clientNotFound": "NO", "officeNotFound": "OTHER"})",
             R"({"action": "LawyerRequestClientAnimation", "animationName": "sit", "clientNotFound": "NO"})",
             R"({"action": "LawyerHasAssignedCase", "yesEvent": "YES", "noEvent": "NO"})",
         }) {
        SCOPED_TRACE(action);
        EXPECT_EQ(Run(action), "NO");
    }
    EXPECT_EQ(LawyerSlot(), nullptr);
    EXPECT_EQ(client->Requests()->TargetRequest(), nullptr);
}

// Greets twice, with the client moved in between, to show that the choice of talk point follows
// the client and that a new greeting replaces the old one.
TEST_F(LawyerActions, AGreetingMeetsTheClientAtTheNearestTalkPoint) {
    office->client = client;
    EXPECT_EQ(Run(GREET), "Act");
    // Both talk points are as far: the first listed wins; the client goes to the place it names.
    ASSERT_NE(LawyerSlot(), nullptr);
    EXPECT_EQ(LawyerSlot()->Id(), 0);
    EXPECT_EQ(lawyer->Navigation()->FinalPoint(), views[0]->transform().position());
    EXPECT_EQ(RequestedSlot(), 2);
    // The client's view is told who greets it, as the lawyer's id.
    EXPECT_EQ(ViewOf(*client).sub.GetInt("AssociatedLawyer"), lawyer->Id());
    const std::int32_t first = lawyer->Requests()->CurrentRequestId();

    // The client moved nearer the second talk point; greeting again drops the first request.
    client->BaseView()->SetPosition({-3.0f, 0.0f, 0.0f});
    // Frees the first talk point by hand before the second greeting. From x = -3 the distances are
    // 5 to talk point 0 and 1 to talk point 1, so the lawyer now takes 1 and the client is sent to
    // place 3.
    lawyer->Slot()->TryFreeSlot(*LawyerSlot());
    EXPECT_EQ(Run(GREET), "Act");
    EXPECT_FALSE(requests().IsRequestActive(first));
    EXPECT_TRUE(lawyer->Requests()->IsRequestActive());
    EXPECT_EQ(LawyerSlot()->Id(), 1);
    EXPECT_EQ(RequestedSlot(), 3);
}

// A greeting that cannot place the client must leave no trace: no locked slot, no request and no
// walk.
TEST_F(LawyerActions, ATalkPointWithoutAClientPlaceMovesNobody) {
    office->client = client;
    views[0]->slotDependency = nullptr;
    // Moves the client next to the talk point whose link was just removed, 1 away against 5 for
    // the other. The action settles on the nearest and then fails, without trying the intact one.
    client->BaseView()->SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Run(GREET), "OTHER");
    EXPECT_EQ(LawyerSlot(), nullptr);
    EXPECT_EQ(client->Requests()->TargetRequest(), nullptr);
    EXPECT_EQ(lawyer->Navigation()->FinalPoint(), glm::vec3(0.0f));
}

// Both the walking and the forced variant look for a client place that nobody holds, and fail only
// when there is none.
TEST_F(LawyerActions, TheClientIsSentToAFreeClientPlaceOfTheOffice) {
    office->client = client;
    const char* const move = R"({"action": "LawyerRequestClientMoveToOffice", "clientSlotNotFound": "OTHER"})";
    const char* const force = R"({"action": "LawyerForceClientInOffice", "clientSlotNotFound": "OTHER"})";
    // With place 2 taken by person 99, place 3 is the only possible answer, which makes the next
    // check exact.
    office->Slots().FindSlot(2)->Associate(99);
    EXPECT_EQ(Run(move), "Act");
    EXPECT_EQ(RequestedSlot(), 3);
    journal.clear();
    // Place 3 was already requested for this client by the previous run, and that does not stop
    // the forced variant from succeeding.
    EXPECT_EQ(Run(force), "Act");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "root REQUEST_TELEPORT_SLOT"), journal.end());
    // Takes the last free place, so the same action that succeeded before now reports a missing
    // slot.
    office->Slots().FindSlot(3)->Associate(98);
    EXPECT_EQ(Run(move), "OTHER");
}

// Walks through the small actions that ask the office or the client for one thing, changing the
// office's state between runs to get both answers.
TEST_F(LawyerActions, TheOfficeStartsProcessesAndAnimatesOnRequest) {
    EXPECT_EQ(Run(R"({"action": "LawyerCanStartJob", "yes": "YES", "no": "NO"})"), "NO");
    office->canStart = true;
    EXPECT_EQ(Run(R"({"action": "LawyerCanStartJob", "yes": "YES", "no": "NO"})"), "YES");
    Run(R"({"action": "LawyerProcessClient"})");
    EXPECT_EQ(office->processed, 1);
    office->client = client;
    // Only `client` is set here and `caseClient` is still null, so the lawyer's answer comes from
    // the office's current client.
    EXPECT_EQ(Run(R"({"action": "LawyerHasAssignedCase", "yesEvent": "YES", "noEvent": "NO"})"), "YES");
    EXPECT_EQ(Run(R"({"action": "LawyerRequestClientAnimation", "animationName": "$Wave", "isOneShot": true})"), "Act");
    const auto* animation =
        dynamic_cast<const Brovan::People::PeopleAnimationRequest*>(client->Requests()->TargetRequest().get());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->stateName, "wave");
    EXPECT_TRUE(animation->oneShot);
}

// Follows a partner's case in two steps: first a meeting at the reception, which is not the
// partner's own zone, then the client's move to the partner's room O1. Each step replaces the
// client's current request.
TEST_F(LawyerActions, APartnerGreetsItsCaseClientAtTheReceptionAndThenTakesItToTheMeetingRoom) {
    BrovanPeopleController& partner = SpawnPerson();
    partner.brovanModel()->associatedZoneId = "O1";
    const char* const greet = R"({"action": "PartnerGoToGreetClient", "clientNotFound": "NO", "zoneNotFound": "OTHER",
                                  "noTalkPointAvailable": "OTHER", "clientSlotNotFound": "OTHER"})";
    const char* const hasCase = R"({"action": "PartnerHasAssignedCase", "yesEvent": "YES", "noEvent": "NO"})";
    // Without a case the question is answered with no and the greeting reports a missing client,
    // just as for the lawyer.
    EXPECT_EQ(Run(hasCase, &partner), "NO");
    EXPECT_EQ(Run(greet, &partner), "NO");

    office->caseClient = client;
    EXPECT_EQ(Run(hasCase, &partner), "YES");
    EXPECT_EQ(Run(greet, &partner), "Act");
    ASSERT_NE(Move(), nullptr);
    // The zone is checked along with the slot, since O1 also has a slot 1, which there is a talk
    // point.
    EXPECT_EQ(Move()->zoneId, "R1");
    EXPECT_EQ(Move()->slotId, 1);
    ASSERT_NE(partner.Slot()->CurrentLockedSlot(), nullptr);
    // The partner is assigned to O1 but holds a slot of the reception, so holding a slot is
    // independent of the assigned zone.
    EXPECT_EQ(&partner.Slot()->CurrentLockedSlot()->OwnerZone(), reception);
    EXPECT_EQ(ViewOf(*client).sub.GetInt("AssociatedPartner"), partner.Id());

    EXPECT_EQ(Run(R"({"action": "PartnerRequestClientMoveToMeetingRoom", "clientSlotNotFound": "OTHER"})", &partner),
              "Act");
    ASSERT_NE(Move(), nullptr);
    EXPECT_EQ(Move()->zoneId, "O1");
    // Both client places of the room are free and the test accepts either, so it does not depend
    // on how the action chooses between them.
    EXPECT_TRUE(RequestedSlot() == 2 || RequestedSlot() == 3);
}

// The rest zone comes from the action's own `zoneId`, not from the person: this partner has been
// given no zone at all.
TEST_F(LawyerActions, APartnerRestsOnAFreeSlotOfTheGivenTypes) {
    BrovanPeopleController& partner = SpawnPerson();
    const std::string rest = R"({"action": "PartnerMoveNextRestSlot", "zoneId": "R1", "slotTypes": ["Chair", "Bed"],
                                 "zoneNotFoundEvent": "OTHER", "slotNotFoundEvent": "NO"})";
    EXPECT_EQ(Run(rest, &partner), "Act");
    ASSERT_NE(partner.Slot()->CurrentLockedSlot(), nullptr);
    // Of the two accepted types the reception offers only a chair, so the result must be slot 2. A
    // type with no slot in the zone, such as Bed, does no harm.
    EXPECT_EQ(partner.Slot()->CurrentLockedSlot()->Id(), 2);
    // The one chair is now the partner's own.
    EXPECT_EQ(Run(rest, &partner), "NO");
    // An unknown zone id has its own event, separate from a zone that has no free slot.
    EXPECT_EQ(
        Run(R"({"action": "PartnerMoveNextRestSlot", "zoneId": "NOWHERE", "zoneNotFoundEvent": "OTHER"})", &partner),
        "OTHER");
}

// The slot is looked up in the zone the employee is assigned to. Being assigned in the model is
// not enough: the lawyer's model names O1, but the lawyer is no employee controller, so the last
// check ends in the "zone not found" event.
TEST_F(LawyerActions, AnEmployeeGoesToASlotOfItsOwnZone) {
    // Must come before SpawnPerson, which otherwise makes a plain person whom these actions give
    // no zone.
    employees = true;
    BrovanPeopleController& employee = SpawnPerson();
    employee.brovanModel()->associatedZoneId = "R1";
    const std::string move = R"({"action": "EmployeeMoveToAssociatedSlot", "slotType": "Chair", "mustBeFree": true,
                                 "lockSlot": true, "zoneNotFoundEvent": "OTHER", "slotNotFoundEvent": "NO"})";
    reception->Slots().FindSlot(2)->Associate(77);
    EXPECT_EQ(Run(move, &employee), "NO"); // the only chair is held
    // Releasing the chair is the only change between the two runs, so the earlier failure was due
    // to its being held.
    reception->Slots().FindSlot(2)->Free();
    EXPECT_EQ(Run(move, &employee), "Act");
    // The chair is the third slot of the reception, at x = 5 + 2 = 7.
    EXPECT_EQ(employee.Navigation()->FinalPoint(), glm::vec3(7.0f, 0.0f, 0.0f));
    ASSERT_NE(employee.Slot()->CurrentLockedSlot(), nullptr);
    EXPECT_EQ(employee.Slot()->CurrentLockedSlot()->Id(), 2);
    EXPECT_EQ(Run(R"({"action": "EmployeeTeleportToAssociatedSlot", "slotType": "TalkPoint"})", &employee), "Act");
    // The position is already the talk point's when Run returns: a teleport needs no walking time,
    // unlike the move above, which only sets a destination.
    EXPECT_EQ(employee.BaseView()->Position(), glm::vec3(5.0f, 0.0f, 0.0f));
    // Someone who is no employee has no zone of its own.
    EXPECT_EQ(Run(R"({"action": "EmployeeMoveToAssociatedSlot", "zoneNotFoundEvent": "OTHER"})", lawyer), "OTHER");
}

} // namespace
} // namespace Tamsel::Brovan::Game::Employees

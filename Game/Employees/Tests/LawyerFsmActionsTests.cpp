// The lawyer's actions, each on a one-state machine over real people and a fake office: the greeting at the
// nearest talk point, the client sent to its place by a request, the office asked to start and to process.

#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleAnimationRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleMoveRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"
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

// A real zone controller whose office answers come from public fields, so a test can set the
// office's state directly and then run an action against it.
class Office : public Tamsel::Zones::ZoneController, public Z::ILawyerOfficeZone {
public:
    using ZoneController::ZoneController;
    bool CanStartProcedure() const override { return canStart; }
    // Counts calls instead of processing anything, which lets a test see that the action reached
    // the office.
    void ProcessClient() override { ++processed; }
    BrovanPeopleController* CurrentClient() const override { return client; }
    bool canStart = false;
    int processed = 0;
    // Not owned. Null means that the office has no client, which is how each test starts.
    BrovanPeopleController* client = nullptr;
};

// Makes every zone of the test context an Office, which is what allows the fixture to cast the
// zone it gets back.
struct OfficeFactory : Tamsel::Zones::IZoneControllerFactory {
    std::unique_ptr<Tamsel::Zones::ZoneController> Create(std::unique_ptr<Tamsel::Zones::ZoneModel> model) override {
        auto made = std::make_unique<Office>(std::move(model));
        // Injection needs `container`, so the pointer must be set before the first zone is
        // created.
        made->Inject(*container);
        return made;
    }
    Platform::DI::DiContainer* container = nullptr;
};

// One office with four slots, a lawyer assigned to it and a client the office does not know yet.
// Each test adjusts that state, runs a single action with Run, and reads the result from the
// returned name, the locked slot and the client's request.
class LawyerActions : public Brovan::People::Testing::PeopleLayerTestWorld, public ::testing::Test {
protected:
    LawyerActions() {
        // Done before any machine is built, since the machines name these actions in their JSON.
        RegisterEmployeesFsm();
        zones.Row("OFFICE", 1, {}).zoneType = "OfficeRoom";
        // The cast is to a reference, so a zone of another type would throw here instead of
        // leaving a null office for later.
        office = &dynamic_cast<Office&>(zones.Zone("O1", "OFFICE", 1));
        // Two talk points at equal distance from the client at the origin, each naming a client place.
        const std::pair<Z::eSlotType, glm::vec3> slots[] = {{Z::eSlotType::TalkPoint, {2.0f, 0.0f, 0.0f}},
                                                            {Z::eSlotType::TalkPoint, {-2.0f, 0.0f, 0.0f}},
                                                            {Z::eSlotType::Client, {1.0f, 0.0f, 0.0f}},
                                                            {Z::eSlotType::Client, {-1.0f, 0.0f, 0.0f}}};
        // The position in this list becomes the slot id: 0 and 1 are the talk points, 2 and 3 the
        // client places. The tests use these numbers directly, so reordering the list would break
        // them.
        for (const auto& [type, at] : slots) {
            auto& view = world.CreateObject("Slot").AddComponent<Z::SlotView>();
            view._slotType = type;
            view.transform().SetPosition(at);
            views.push_back(&view);
        }
        // Talk point 0 names client place 2, and talk point 1 names client place 3.
        views[0]->slotDependency = views[2];
        views[1]->slotDependency = views[3];
        // The zone was created before its slots existed, so they are attached to its view here and
        // picked up by the refresh that follows.
        zones.views[0]->slots.assign(views.begin(), views.end());
        office->RefreshZoneLogic();
        container.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(zones.zones());
        container.Bind<Platform::Engine::Random>().FromInstance(random);
        lawyer = &SpawnPerson();
        // The lawyer is tied to the office only by this id; the zones system bound above is what
        // turns it into the zone.
        lawyer->brovanModel()->associatedZoneId = "O1";
        client = &SpawnPerson();
    }

    // Builds a one-state machine around the action, runs it and returns where it ended: the event
    // the action sent (YES, NO or OTHER), or "Act" when it sent none. `Wave` is a machine variable
    // that an action can refer to as "$Wave".
    std::string Run(const std::string& action) {
        machine = std::make_unique<Tamsel::Zones::Testing::OneStateMachine>(
            action, R"({"Wave": {"type": "string", "value": "wave"}})", container, Strings{"YES", "NO", "OTHER"},
            [this](Platform::Fsm::Action& a) {
                // Sets the acting person before the run. Actions of another base type are left
                // untouched.
                if (auto* people = dynamic_cast<People::BrovanPeopleFsmBaseAction*>(&a)) people->Person = lawyer;
            });
        return machine->Run();
    }
    // The slot the client's current request sends it to; -1 without a move request.
    std::int32_t RequestedSlot() const {
        // The cast gives null both when there is no request and when it is of another kind, such
        // as an animation, so -1 covers both.
        const auto* move = dynamic_cast<const Brovan::People::PeopleMoveRequest*>(client->Requests()->TargetRequest().get());
        return move ? move->slotId : -1;
    }
    Tamsel::Zones::SlotController* LawyerSlot() const { return lawyer->Slot()->CurrentLockedSlot(); }

    // Declared before `zones`, whose initializer writes to this factory and binds it; the other
    // order would use it before its construction.
    OfficeFactory factory;
    Tamsel::Zones::Testing::ZonesTestContext zones{[this](Platform::DI::DiContainer& c) {
        factory.container = &c;
        c.Bind<Tamsel::Zones::IZoneControllerFactory>().FromInstance(
            static_cast<Tamsel::Zones::IZoneControllerFactory&>(factory));
    }};
    // A fixed seed keeps any random choice the same from run to run.
    Platform::Engine::Random random{3};
    Office* office = nullptr;
    std::vector<Z::SlotView*> views;
    BrovanPeopleController* lawyer = nullptr;
    BrovanPeopleController* client = nullptr;
    // Kept after Run returns, until the next Run replaces it. As the last member it is destroyed
    // first, while the people and zones it refers to still exist.
    std::unique_ptr<Tamsel::Zones::Testing::OneStateMachine> machine;
};

// NO is reserved for the missing client and OTHER for the remaining failures, so a test can tell
// which group of checks stopped the greeting.
const char* const GREET = R"({"action": "LawyerGoToGreetClient", "clientNotFound": "NO", "zoneNotFound": "OTHER",
                              "noTalkPointAvailable": "OTHER", "clientSlotNotFound": "OTHER"})";

// The office starts without a client, and each of these actions must end in its "no client" event
// without moving anyone. LawyerHasAssignedCase has no such event and gives its plain "no" answer
// instead.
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

// The greeting locks a talk point for the lawyer, walks the lawyer there and sends the client to
// the place that talk point names. It picks the talk point by its distance to the client, not to
// the lawyer.
TEST_F(LawyerActions, AGreetingMeetsTheClientAtTheNearestTalkPoint) {
    office->client = client;
    EXPECT_EQ(Run(GREET), "Act");
    // Both talk points are as far: the first listed wins; the client goes to the place it names.
    ASSERT_NE(LawyerSlot(), nullptr);
    EXPECT_EQ(LawyerSlot()->Id(), 0);
    EXPECT_EQ(lawyer->Navigation()->FinalPoint(), views[0]->transform().position());
    EXPECT_EQ(RequestedSlot(), 2);
    EXPECT_EQ(ViewOf(*client).sub.GetInt("AssociatedLawyer"), lawyer->Id());
    // Kept so that the second greeting can be shown to have ended this very request, not merely
    // started another.
    const std::int32_t first = lawyer->Requests()->CurrentRequestId();

    // The client moved nearer the second talk point; greeting again drops the first request.
    client->BaseView()->SetPosition({-3.0f, 0.0f, 0.0f});
    // Gives up talk point 0, so the lawyer holds no slot when greeting again. With the client at x
    // = -3, talk point 1 is 1 away and talk point 0 is 5 away, so the choice changes to 1 and its
    // client place 3.
    lawyer->Slot()->TryFreeSlot(*LawyerSlot());
    EXPECT_EQ(Run(GREET), "Act");
    EXPECT_FALSE(requests().IsRequestActive(first));
    EXPECT_TRUE(lawyer->Requests()->IsRequestActive());
    EXPECT_EQ(LawyerSlot()->Id(), 1);
    EXPECT_EQ(RequestedSlot(), 3);
}

// The greeting is all or nothing: if the client has nowhere to stand, the lawyer must not walk off
// or keep a slot locked.
TEST_F(LawyerActions, ATalkPointWithoutAClientPlaceMovesNobody) {
    office->client = client;
    views[0]->slotDependency = nullptr;
    // At x = 3 the client is 1 away from talk point 0, which has just lost its client place, and 5
    // away from talk point 1. The nearest one is chosen and the action fails; it does not fall
    // back to the farther talk point, though that one is complete.
    client->BaseView()->SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Run(GREET), "OTHER");
    EXPECT_EQ(LawyerSlot(), nullptr);
    EXPECT_EQ(client->Requests()->TargetRequest(), nullptr);
    EXPECT_EQ(lawyer->Navigation()->FinalPoint(), glm::vec3(0.0f));
}

TEST_F(LawyerActions, TheClientIsSentToAFreeClientPlaceOfTheOffice) {
    office->client = client;
    const char* const move = R"({"action": "LawyerRequestClientMoveToOffice", "clientSlotNotFound": "OTHER"})";
    const char* const force = R"({"action": "LawyerForceClientInOffice", "clientSlotNotFound": "OTHER"})";
    // Person 99 holds client place 2, which leaves 3 as the only free one.
    office->Slots().FindSlot(2)->Associate(99);
    EXPECT_EQ(Run(move), "Act");
    EXPECT_EQ(RequestedSlot(), 3);
    journal.clear();
    EXPECT_EQ(Run(force), "Act");
    // The forced variant teleports the client instead of letting it walk. The journal was cleared
    // first, so this line comes from the forced run.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "root REQUEST_TELEPORT_SLOT"), journal.end());
    // Now both client places are held, and the action reports that no slot was found.
    office->Slots().FindSlot(3)->Associate(98);
    EXPECT_EQ(Run(move), "OTHER");
}

// Checks that the office's own answers and calls pass through the actions: the start flag, the
// processing call, the case question and an animation asked of the client.
TEST_F(LawyerActions, TheOfficeStartsProcessesAndAnimatesOnRequest) {
    // No client is set yet, so this answer depends on the office's flag alone.
    EXPECT_EQ(Run(R"({"action": "LawyerCanStartJob", "yes": "YES", "no": "NO"})"), "NO");
    office->canStart = true;
    EXPECT_EQ(Run(R"({"action": "LawyerCanStartJob", "yes": "YES", "no": "NO"})"), "YES");
    Run(R"({"action": "LawyerProcessClient"})");
    EXPECT_EQ(office->processed, 1);
    office->client = client;
    EXPECT_EQ(Run(R"({"action": "LawyerHasAssignedCase", "yesEvent": "YES", "noEvent": "NO"})"), "YES");
    EXPECT_EQ(Run(R"({"action": "LawyerRequestClientAnimation", "animationName": "$Wave", "isOneShot": true})"),
              "Act");
    const auto* animation =
        dynamic_cast<const Brovan::People::PeopleAnimationRequest*>(client->Requests()->TargetRequest().get());
    ASSERT_NE(animation, nullptr);
    // "$Wave" was replaced by the value of the machine variable set up in Run, not taken as a
    // literal name.
    EXPECT_EQ(animation->stateName, "wave");
    EXPECT_TRUE(animation->oneShot);
}

} // namespace
} // namespace Tamsel::Brovan::Game::Employees

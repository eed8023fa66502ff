// The zone actions of the people graphs: zones found by type or under a parent, and slots held, reached, left,
// freed and read, with a missing zone or slot taking the not-found branch instead of stopping the machine.

#include "packages/zones/Runtime/Fsm/ZoneFsmActions.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"
#include "packages/zones/Runtime/Secondary/ISlotEventsListener.h"
#include "packages/zones/Tests/OneStateMachine.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <set>

namespace Tamsel::Zones::Testing {
namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// Keeps the slot events in the order raised; the slot's number is all that identifies it in a
// line.
struct SlotEvents : ISlotEventsListener {
    void OnSlotAssigned(SlotController& slot) override { lines.push_back("assigned " + std::to_string(slot.Id())); }
    void OnSlotFreed(SlotController& slot) override { lines.push_back("freed " + std::to_string(slot.Id())); }
    Strings lines;
};

// "before" and -7 are marker values that no action stores in these tests. Finding them after a run
// proves that the action left its output variable alone.
const char* const VARIABLES = R"({"ZoneId": {"type": "string", "value": "before"}, "Slot": {"type": "int", "value": -7},
    "Point": "vector3", "Turn": "quaternion", "Animation": {"type": "string", "value": "before"}})";

// One reception with offices and a storage room, and three slots in office O1. Each test runs
// single actions against these zones; what an action changes stays in the zone controllers, so a
// later run sees the result of an earlier one.
class ZoneFsmActionsTest : public ::testing::Test {
protected:
    ZoneFsmActionsTest() {
        // Machines are built from action names in JSON, so the zone actions are registered before
        // the first Run.
        RegisterZoneFsmActions();
        context.Row("RECEPTION", 1, {}).zoneType = "Reception";
        context.Row("OFFICE", 3, {}).zoneType = "Office";
        context.Row("STORAGE", 1, {}).zoneType = "Storage";
        // The registry's order: the reception, then the offices and the storage room under it.
        reception = &context.Zone("R1", "RECEPTION", 1);
        for (const char* id : {"O1", "O2", "O3"}) offices.push_back(&context.Zone(id, "OFFICE", 1));
        ZoneController& storage = context.Zone("S1", "STORAGE", 1);
        // O2 keeps its place in the registry and under its parent, so a search that skips unbuilt
        // zones can be told from one that does not.
        offices[1]->Model().level = 0; // not built
        // O2 goes in ahead of O1, so taking simply the first office child would give the wrong
        // zone. O3 is left without a parent and can be found only by a search over all zones.
        for (ZoneController* child : {offices[1], offices[0], &storage}) reception->Hierarchy().Add(child);

        // O1's slots: slot 0 waits on slot 1; slot 2 plays an animation.
        for (int i = 0; i < 3; ++i) {
            auto& view = world.CreateObject("Slot" + std::to_string(i)).AddComponent<BaseSlotView>();
            // The views stand at x = 1, 2 and 3, so a position read back tells which slot it came
            // from.
            view.transform().SetPosition({1.0f + static_cast<float>(i), 0.0f, 2.0f});
            slotViews.push_back(&view);
        }
        slotViews[0]->slotDependency = slotViews[1];
        slotViews[2]->animationName = "sit";
        // Views are kept in creation order: index 0 is R1's and index 1 is O1's. The slots are
        // handed over after the view was bound, so the zone has to be refreshed before its slots
        // can be looked up.
        context.views[1]->slots = {slotViews[0], slotViews[1], slotViews[2]};
        offices[0]->RefreshZoneLogic();
    }

    // Builds a new machine on each call, so variables start again from their markers. It returns
    // the name of the state the machine ends in: the tests name their events YES and NO and expect
    // states of the same names. The machine is kept so that its variables can be read afterwards.
    std::string Run(const std::string& action) {
        machine = std::make_unique<OneStateMachine>(action, VARIABLES, context.container);
        return machine->Run();
    }
    // The result of FindSlot is dereferenced unchecked, so the index must be one of O1's slots, 0
    // to 2.
    SlotController& Slot(int index) const { return *offices[0]->Slots().FindSlot(index); }

    // Declared before the context, whose constructor binds a reference to it; members are built in
    // declaration order and destroyed in reverse, so the listener also outlives the container.
    SlotEvents events;
    ZonesTestContext context{
        [this](Platform::DI::DiContainer& c) { c.Bind<ISlotEventsListener>().FromInstance(events); }};
    Platform::Engine::World world;
    ZoneController* reception = nullptr;
    std::vector<ZoneController*> offices;
    std::vector<BaseSlotView*> slotViews;
    // Declared last and so destroyed first, while the container it was given still exists.
    std::unique_ptr<OneStateMachine> machine;
};

// A search by type looks at all zones, while a search under a parent considers only built
// children. In the random child case O1 is the sole candidate, which keeps the answer fixed. An
// unknown parent takes the same branch as a parent without a match.
TEST_F(ZoneFsmActionsTest, FindingZonesByTypeAndUnderAParent) {
    struct Case {
        const char* action;
        const char* state;
        const char* stored;
    } cases[] = {
        {R"({"action": "ZoneFindByType", "zoneType": "Office", "storeZoneId": "$ZoneId",
             "onZoneFoundEvent": "YES", "onZoneNotFoundEvent": "NO"})",
         "YES", "O1"}, // the first created, built or not
        {R"({"action": "ZoneFindByType", "zoneType": "Archive", "storeZoneId": "$ZoneId",
             "onZoneFoundEvent": "YES", "onZoneNotFoundEvent": "NO"})",
         "NO", "before"},
        // O2 comes first among the children but is not built; the storage room is of another type.
        {R"({"action": "ZoneFindChidlByType", "parentZoneId": "R1", "childZoneType": "Office", "selectRandom": true,
             "storeChildZoneId": "$ZoneId", "onChildFoundEvent": "YES", "onChildNotFoundEvent": "NO"})",
         "YES", "O1"},
        {R"({"action": "ZoneFindChidlByType", "parentZoneId": "R1", "childZoneType": "Archive",
             "storeChildZoneId": "$ZoneId", "onChildFoundEvent": "YES", "onChildNotFoundEvent": "NO"})",
         "NO", "before"},
        {R"({"action": "ZoneFindChidlByType", "parentZoneId": "NOBODY", "childZoneType": "Office",
             "storeChildZoneId": "$ZoneId", "onChildFoundEvent": "YES", "onChildNotFoundEvent": "NO"})",
         "NO", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(Run(c.action), c.state);
        // On the not-found branch this must still be "before": the action sends its event without
        // clearing the variable.
        EXPECT_EQ(machine->Get<std::string>("ZoneId"), c.stored);
    }
}

// O2 has to turn up too although it is not built, because the search by type does not look at the
// level.
TEST_F(ZoneFsmActionsTest, ARandomZoneOfTheTypeIsDrawnAmongAllOfThem) {
    Run(R"({"action": "ZoneFindByType", "zoneType": "Office", "selectRandom": true, "storeZoneId": "$ZoneId",
            "onZoneFoundEvent": "YES"})");
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        // Runs the same machine again instead of building one for each draw. If the three offices
        // are equally likely, the chance of missing one of them in 40 draws is about 3 in ten
        // million.
        EXPECT_EQ(machine->Run(), "YES");
        drawn.insert(machine->Get<std::string>("ZoneId"));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"O1", "O2", "O3"}));
}

// Follows slot 0 from free to held, reached, left and freed. Being held and being stood in are
// separate facts: reaching and leaving change only the second, and freeing ends the hold.
TEST_F(ZoneFsmActionsTest, SlotsAreHeldReachedReadAndFreed) {
    EXPECT_EQ(Run(R"({"action": "ZoneGetSlotAssociatedId", "zoneId": "O1", "slotId": 0, "storeAssociatedId": "$Slot",
                      "onAssociatedIdFoundEvent": "YES", "onNoAssociatedIdFoundEvent": "NO"})"),
              "NO"); // free
    // A free slot has no id to store, so the marker is untouched.
    EXPECT_EQ(machine->Get<std::int32_t>("Slot"), -7);

    // Slots 0 and 1 get different ids, so reading 42 below shows that the id comes from the slot
    // asked for.
    Run(R"({"action": "ZoneAssignSlot", "zoneId": "O1", "slotId": 0, "idToAssign": 42})");
    Run(R"({"action": "ZoneAssignSlot", "zoneId": "O1", "slotId": 1, "idToAssign": 43})");
    EXPECT_EQ(events.lines, (Strings{"assigned 0", "assigned 1"}));
    EXPECT_EQ(Run(R"({"action": "ZoneGetSlotAssociatedId", "zoneId": "O1", "slotId": 0, "storeAssociatedId": "$Slot",
                      "onAssociatedIdFoundEvent": "YES", "onNoAssociatedIdFoundEvent": "NO"})"),
              "YES");
    EXPECT_EQ(machine->Get<std::int32_t>("Slot"), 42);

    // Slot 0 is usable only when its person stands in it and slot 1, its dependency, has been
    // reached as well. The same query is repeated after each step to show which condition is still
    // open.
    const std::string canUse = R"({"action": "ZoneCanUseSlot", "zoneId": "O1", "slotId": 0, "yesEvent": "YES",
                                   "noEvent": "NO"})";
    EXPECT_EQ(Run(canUse), "NO"); // held, but nobody stands in it yet
    Run(R"({"action": "ZoneReachSlot", "zoneId": "O1", "slotId": 0})");
    EXPECT_TRUE(Slot(0).Model().isPersonInSlot);
    EXPECT_EQ(Run(canUse), "NO"); // the slot it waits on is not ready
    Run(R"({"action": "ZoneReachSlot", "zoneId": "O1", "slotId": 1})");
    EXPECT_EQ(Run(canUse), "YES");
    Run(R"({"action": "ZoneLeaveSlot", "zoneId": "O1", "slotId": 0})");
    EXPECT_FALSE(Slot(0).Model().isPersonInSlot);
    EXPECT_EQ(Slot(0).PersonId(), 42); // leaving keeps the slot held
    // Slot 1 is still occupied here, so the refusal comes from slot 0 alone.
    EXPECT_EQ(Run(canUse), "NO");
    EXPECT_EQ(events.lines.size(), 2u); // reaching and leaving raise no slot event

    Run(R"({"action": "ZoneFreeSlot", "zoneId": "O1", "slotId": 0})");
    EXPECT_TRUE(Slot(0).IsFree());
    EXPECT_EQ(events.lines.back(), "freed 0");
}

TEST_F(ZoneFsmActionsTest, ASlotsLinkedSlotPoseAndAnimationAreRead) {
    const char* linked =
        R"({"action": "ZoneGetLinkedSlotId", "zoneId": "O1", "slotId": %d, "storeLinkedSlotId": "$Slot",
                             "onLinkedSlotEvent": "YES", "onNoLinkedSlotEvent": "NO"})";
    // The finished text takes about 180 characters. snprintf cuts off what does not fit, which
    // would leave broken JSON, so a longer template needs a larger buffer.
    char text[256];
    std::snprintf(text, sizeof text, linked, 0);
    EXPECT_EQ(Run(text), "YES");
    EXPECT_EQ(machine->Get<std::int32_t>("Slot"), 1);
    // Slot 1 has no dependency of its own: the link runs from 0 to 1 and is not reported
    // backwards.
    std::snprintf(text, sizeof text, linked, 1);
    EXPECT_EQ(Run(text), "NO");
    EXPECT_EQ(machine->Get<std::int32_t>("Slot"), -7);

    Run(R"({"action": "ZoneGetSlotWorldPoint", "zoneId": "O1", "slotId": 2, "storeWorldPoint": "$Point",
            "storeRotation": "$Turn"})");
    // Slot 2 was placed at x = 1 + 2.
    EXPECT_EQ(machine->Get<glm::vec3>("Point"), glm::vec3(3.0f, 0.0f, 2.0f));
    Run(R"({"action": "ZoneGetSlotAnimation", "zoneId": "O1", "slotId": 2, "storeAnimationName": "$Animation"})");
    EXPECT_EQ(machine->Get<std::string>("Animation"), "sit");
    // O1 has no slot 9, so nothing is stored and the variable keeps its marker.
    Run(R"({"action": "ZoneGetSlotAnimation", "zoneId": "O1", "slotId": 9, "storeAnimationName": "$Animation"})");
    EXPECT_EQ(machine->Get<std::string>("Animation"), "before");
}

TEST_F(ZoneFsmActionsTest, AMissingSlotIsLoggedTwiceAndAMissingZoneNotAtAll) {
    struct Case {
        const char* action;
        const char* error;
    } cases[] = {
        {"ZoneAssignSlot", "Unable to assign slot 3. No slot found with that id in zone O1"},
        {"ZoneFreeSlot", "Unable to free slot 3. No slot found with that id in zone O1"},
        {"ZoneLeaveSlot", "Unable to leave slot 3. No slot found with that id in zone O1"},
        {"ZoneReachSlot", "Unable to reach slot 3. No slot found with that id in zone O1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Only the assign action is given an id to assign; the other three get the same text
        // without it.
        const std::string extra = std::string(c.action) == "ZoneAssignSlot" ? R"(, "idToAssign": 5)" : "";
        // A new capture for each case, so the count of two covers just that action: first the
        // failed lookup, then the action's own message.
        LogCapture log;
        Run(std::string(R"({"action": ")") + c.action + R"(", "zoneId": "O1", "slotId": 3)" + extra + "}");
        // An assertion and not an expectation, because messages 0 and 1 are indexed next.
        ASSERT_EQ(log.Count(LogType::Error), 2u);
        EXPECT_NE(log.Messages()[0].message.find("Unable to find slot 3 from zone O1"), std::string::npos);
        EXPECT_NE(log.Messages()[1].message.find(c.error), std::string::npos);
        EXPECT_EQ(machine->State(), "Act"); // finished, with nowhere to go
    }
    LogCapture log;
    EXPECT_EQ(Run(R"({"action": "ZoneCanUseSlot", "zoneId": "NOWHERE", "slotId": 0, "yesEvent": "YES",
                      "noEvent": "NO"})"),
              "NO");
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    // A negative slot number is treated as a slot that does not exist and takes the not-found
    // event.
    EXPECT_EQ(Run(R"({"action": "ZoneGetSlotAssociatedId", "zoneId": "O1", "slotId": -1, "storeAssociatedId": "$Slot",
                      "onNoAssociatedIdFoundEvent": "NO"})"),
              "NO");
}

} // namespace
} // namespace Tamsel::Zones::Testing

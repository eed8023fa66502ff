// A zone's slots: made from its view's slot views and kept by index across refreshes, held and freed by
// people with their events, usable once their person stands in them and their chain of dependencies is ready.

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotEventsListener.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace Tamsel::Zones::Testing {
namespace {

using Platform::Engine::LogCapture;

// A slot view with a fixed type and a dependency the test can set at any time, even after the zone
// has been bound.
struct FakeSlotView : ISlotView {
    explicit FakeSlotView(std::int32_t type) : type(type) {}
    std::int32_t Type() const override { return type; }
    glm::vec3 Position() const override { return {}; }
    glm::quat Rotation() const override { return {}; }
    ISlotView* SlotDependency() const override { return dependency; }
    std::int32_t type;
    // Not owned, and may point back at this same view, which is how the cycle cases are made.
    ISlotView* dependency = nullptr;
};

// Keeps the events as text in the order they came, such as "assigned 0", so one comparison checks
// both their number and their order.
struct SlotEvents : ISlotEventsListener {
    void OnSlotAssigned(SlotController& slot) override { lines.push_back("assigned " + std::to_string(slot.Id())); }
    void OnSlotFreed(SlotController& slot) override { lines.push_back("freed " + std::to_string(slot.Id())); }
    Strings lines;
};

// Person ids in slot order; a free slot shows as -1.
std::vector<std::int32_t> Persons(const ZoneSlotsSubController& slots) {
    std::vector<std::int32_t> persons;
    for (const SlotController* slot : slots.Slots()) persons.push_back(slot->PersonId());
    return persons;
}

// Holds one zone, OFFICE_01, at a time. ZoneWith replaces `view` and `zone`, so a test that loops
// over cases removes the zone before it makes the next.
class SlotsTest : public ::testing::Test {
protected:
    SlotsTest() { context.Row("OFFICE", 3, {10.0f}).zoneType = "Office"; }

    // A zone whose view holds new slot views of those types.
    ZoneSlotsSubController& ZoneWith(const std::vector<std::int32_t>& types) {
        view = &context.View("OFFICE_01", "OFFICE");
        // The list is filled before the bind, so the slots exist as soon as ZoneWith returns.
        view->slots = NewViews(types);
        zone = context.zones().Create("OFFICE_01", "OFFICE");
        zone->BindView(*view);
        return zone->Slots();
    }
    // The view's slot list replaced by new slot views, then refreshed.
    void Refresh(const std::vector<std::int32_t>& types) {
        // Replaced views stay alive in `slotViews`, so a test can still look up a slot by a view
        // that is no longer listed.
        view->slots = NewViews(types);
        zone->RefreshZoneLogic();
    }
    std::vector<ISlotView*> NewViews(const std::vector<std::int32_t>& types) {
        std::vector<ISlotView*> made;
        // The views are held by unique_ptr, so the raw pointers handed out stay valid when the
        // vector grows.
        for (std::int32_t type : types)
            made.push_back(slotViews.emplace_back(std::make_unique<FakeSlotView>(type)).get());
        return made;
    }
    // The cast holds only while the list was filled by NewViews; lists made by context.SlotViews
    // must not be read through it.
    FakeSlotView& SlotView(std::size_t index) const { return static_cast<FakeSlotView&>(*view->slots[index]); }

    // Declared before `context`, whose binding refers to it: members are built in order and
    // destroyed in reverse, so the listener outlives the container that uses it.
    SlotEvents events;
    ZonesTestContext context{
        [this](Platform::DI::DiContainer& c) { c.Bind<ISlotEventsListener>().FromInstance(events); }};
    RecordingZoneView* view = nullptr;
    ZoneController* zone = nullptr;
    std::vector<std::unique_ptr<FakeSlotView>> slotViews;
};

TEST_F(SlotsTest, ARefreshKeepsEachSlotAndItsPersonWhileItsIndexExists) {
    ZoneSlotsSubController& slots = ZoneWith({1, 2, 5});
    ASSERT_EQ(slots.Count(), 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        SlotController& slot = *slots.FindSlot(i);
        EXPECT_EQ(slot.Id(), i);
        EXPECT_TRUE(slot.IsFree());
        EXPECT_EQ(slot.View(), view->slots[static_cast<std::size_t>(i)]);
        EXPECT_EQ(slot.ZoneType(), "Office");
    }
    EXPECT_EQ(slots.FindSlot(2)->Type(), 5);
    // Persons 10, 11 and 12 go to slots 0, 1 and 2, so an id tells which slot it came from.
    for (std::int32_t i = 0; i < 3; ++i) slots.FindSlot(i)->Associate(10 + i);

    // Taken before the refresh replaces the list, to check that the lookup by view forgets it as
    // well.
    ISlotView* dropped = view->slots[2];
    // Going from three views to two drops slot 2 together with person 12.
    Refresh({1, 2});
    EXPECT_EQ(Persons(slots), (std::vector<std::int32_t>{10, 11}));
    EXPECT_EQ(slots.FindSlot(2), nullptr);
    EXPECT_EQ(slots.FindSlot(*dropped), nullptr);

    LogCapture log;
    // Index 0 changes from type 1 to 6 and loses person 10; index 1 is a new view of the same type
    // 2, so person 11 stays; indices 2 and 3 get new slots.
    Refresh({6, 2, 5, 7});
    EXPECT_EQ(Persons(slots), (std::vector<std::int32_t>{-1, 11, -1, -1}))
        << "slot 0 names a view of another type now, so its person lets go; slot 2 comes back new and free";
    EXPECT_TRUE(log.Contains("Slot 0 of the zone OFFICE_01 now names a slot view of type 6, not 1: person 10",
                             Platform::Engine::LogType::Warning));
    EXPECT_EQ(slots.FindSlot(0)->View(), view->slots[0]) << "rebound to the view now at its index";
    EXPECT_EQ(slots.FindSlot(0)->Type(), 6);
    EXPECT_EQ(slots.FindSlot(0)->Model().type, 1) << "the model keeps the type it was made with";
    EXPECT_EQ(slots.FindSlot(*view->slots[3]), slots.FindSlot(3));
    // One below the first index and one past the last.
    for (std::int32_t index : {-1, 4}) EXPECT_EQ(slots.FindSlot(index), nullptr) << index;

    // Unbinding comes before the list is emptied: a refresh that still read the view would bring
    // the count from 4 down to 0.
    zone->UnbindView();
    view->slots.clear();
    zone->RefreshZoneLogic();
    EXPECT_EQ(slots.Count(), 4) << "without a view a refresh does nothing";
}

// A slot view goes with the level template that held it (a swap the zone was not told of) or with its zone view
// (the city unloaded): the slot then has no view and nothing touches the old one; the zone's next refresh binds
// the views now listed.
TEST_F(SlotsTest, ASlotWhoseViewIsGoneHasNoViewUntilTheZoneRebindsIt) {
    struct Case {
        const char* name;
        bool zoneViewGoes;
    };
    for (const Case& c : {Case{"template swapped", false}, Case{"zone view gone", true}}) {
        SCOPED_TRACE(c.name);
        // Starts with no slots, because this test needs the context's own slot views, which can be
        // made to go and which leave traces.
        ZoneSlotsSubController& slots = ZoneWith({});
        view->slots = context.SlotViews({2, 5});
        zone->RefreshZoneLogic();
        slots.FindSlot(0)->Associate(3);
        slots.FindSlot(0)->OnPersonReachesSlot();
        const std::vector<ISlotView*> old = view->slots;
        // The new list has a third view, so the count later tells whether a refresh took place: 3
        // if it did, 2 if not.
        view->slots = context.SlotViews({2, 5, 5});
        // The zone has not been told of the new list yet, so its two slots are still bound to the
        // views that go here.
        ZonesTestContext::Go(old);
        if (c.zoneViewGoes) {
            // Ends only the view's liveness; the object itself remains and is still read on the
            // next line.
            view->alive.reset();
            ZonesTestContext::Go(view->slots);
        }
        // Cleared after the views have gone, so the trace check below covers only what the zone
        // does from here on.
        context.trace.lines.clear();

        for (const SlotController* slot : slots.Slots()) {
            EXPECT_EQ(slot->View(), nullptr);
            EXPECT_EQ(slot->Type(), 0);
        }
        EXPECT_TRUE(slots.FindSlot(0)->CanStartUsing()) << "no view, so no dependency";
        EXPECT_EQ(slots.FindSlot(*old[1]), nullptr);
        zone->Tick(1.0f);
        zone->RefreshZoneLogic();
        // The lookups, the tick and the refresh together must leave no "slot view" line.
        EXPECT_EQ(context.trace.Only({"slot view"}), Strings{});
        // Person 3 stays in both cases: after the swap index 0 has type 2 again, and without a
        // zone view nothing is refreshed.
        EXPECT_EQ(slots.FindSlot(0)->PersonId(), 3);
        if (c.zoneViewGoes) {
            EXPECT_EQ(slots.Count(), 2) << "no view: the refresh does nothing";
        } else {
            ASSERT_EQ(slots.Count(), 3);
            EXPECT_EQ(slots.FindSlot(0)->View(), view->slots[0]);
            EXPECT_EQ(slots.FindSlot(1)->Type(), 5);
        }
        // Frees the id, which ZoneWith uses again for the next case.
        context.zones().Remove("OFFICE_01");
    }
}

// An unbuilt zone under a built parent shows level 0, whose template brings slot views of its own: the zone
// binds them at once.
TEST_F(SlotsTest, ShowingLevelZeroRebindsTheSlotsToItsTemplate) {
    ZoneSlotsSubController& slots = ZoneWith({});
    view->slots = context.SlotViews({9});
    zone->RefreshZoneLogic();
    // Swaps the views in the middle of the show call, as a level template does. The count goes
    // from 1 to 2 only if the zone binds its slots again after showing.
    view->onShowLevel = [this](std::int32_t level) {
        if (level != 0) return;
        ZonesTestContext::Go(view->slots);
        view->slots = context.SlotViews({9, 9});
    };
    zone->ShowViewCurrentLevel();
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_EQ(slots.FindSlot(0)->View(), view->slots[0]);
    EXPECT_EQ(slots.FindSlot(1)->Type(), 9);
    EXPECT_EQ(context.trace.Only({"slot view"}), Strings{});
}

TEST_F(SlotsTest, PeopleTakeReachLeaveAndFreeASlotWithItsEvents) {
    SlotController& slot = *ZoneWith({0}).FindSlot(0);
    slot.Associate(3);
    // Takes the slot over from person 3 without freeing it first, which gives a second "assigned
    // 0" and no "freed 0" between them.
    slot.Associate(7);
    EXPECT_EQ(slot.PersonId(), 7);
    EXPECT_FALSE(slot.CanStartUsing()) << "associated but not arrived";
    slot.OnPersonReachesSlot();
    EXPECT_TRUE(slot.CanStartUsing());
    slot.OnPersonLeavesSlot();
    EXPECT_FALSE(slot.CanStartUsing());
    slot.OnPersonReachesSlot();
    // Called while the person still stands in the slot, so it has to clear both the person and the
    // arrival.
    slot.Free();
    EXPECT_TRUE(slot.IsFree());
    EXPECT_FALSE(slot.Model().isPersonInSlot);
    // Reaching and leaving the slot send no events; only taking and freeing it do.
    EXPECT_EQ(events.lines, (Strings{"assigned 0", "assigned 0", "freed 0"}));

    slot.UnbindView();
    EXPECT_EQ(slot.Type(), 0) << "no view, no type";
}

TEST_F(SlotsTest, ASlotIsUsableOnceItsPersonStandsInItAndItsWholeChainOfDependenciesIsReady) {
    // Slot 0 of three slots; `arrived` says whose person stands in the slot, `dependsOn` each slot's
    // dependency (-1 none, 3 a slot view of no slot of the zone).
    struct Case {
        const char* name;
        bool arrived[3];
        int dependsOn[3];
        // Expected answer of CanStartUsing for slot 0, the only slot asked.
        bool usable;
        bool cycleLogged;
    };
    // In "end of a chain not arrived" slot 0 waits on 1 and 1 on 2; slots 0 and 1 are reached but
    // 2 is not, so slot 0 is refused. In "dependency not arrived" slot 2 is reached, but slot 0
    // does not depend on it.
    const Case cases[] = {
        {"no dependency, not arrived", {false, true, true}, {-1, -1, -1}, false, false},
        {"no dependency, arrived", {true, false, false}, {-1, -1, -1}, true, false},
        {"dependency not arrived", {true, false, true}, {1, -1, -1}, false, false},
        {"dependency arrived", {true, true, false}, {1, -1, -1}, true, false},
        {"end of a chain not arrived", {true, true, false}, {1, 2, -1}, false, false},
        {"whole chain arrived", {true, true, true}, {1, 2, -1}, true, false},
        {"dependency bound to no slot", {true, true, true}, {3, -1, -1}, false, false},
        {"cycle through every slot", {true, true, true}, {1, 2, 0}, false, true},
        {"slot depending on itself", {true, false, false}, {0, -1, -1}, false, true},
    };
    // Has the same type as the zone's own views, so only its absence from the zone's list sets it
    // apart.
    FakeSlotView outsider(0);
    for (const Case& c : cases) {
        ZoneSlotsSubController& slots = ZoneWith({0, 0, 0});
        for (std::size_t i = 0; i < 3; ++i) {
            // Marks the arrival without associating a person, since only the arrival matters to
            // these cases.
            if (c.arrived[i]) slots.FindSlot(static_cast<std::int32_t>(i))->OnPersonReachesSlot();
            const int on = c.dependsOn[i];
            // Set after the bind, so the dependency has to be read when the slot is asked. For
            // example, 1 gives the view of slot 1, 3 the outsider and -1 none.
            SlotView(i).dependency = on < 0 ? nullptr : on == 3 ? &outsider : view->slots[static_cast<std::size_t>(on)];
        }
        // A new capture for each case, so a cycle reported in one does not count in the next.
        LogCapture log;
        EXPECT_EQ(slots.FindSlot(0)->CanStartUsing(), c.usable) << c.name;
        // Compared both ways: the error must come in the two cycle cases and must not in the
        // others.
        EXPECT_EQ(log.Contains("depend on each other in a cycle", Platform::Engine::LogType::Error), c.cycleLogged)
            << c.name;
        context.zones().Remove("OFFICE_01");
    }
}

TEST_F(SlotsTest, ARandomSlotIsDrawnFromTheGamesSourceAmongTheSlotsTheFilterAccepts) {
    // Slot 1 has the wrong type and slot 3 is taken below, which leaves slots 0 and 2 for the
    // filter.
    ZoneSlotsSubController& slots = ZoneWith({5, 1, 5, 5});
    slots.FindSlot(3)->Associate(4);
    const ZoneSlotsSubController::Filter freeChair = [](const SlotController& s) {
        return s.IsFree() && s.Type() == 5;
    };
    EXPECT_EQ(slots.FindSlots(freeChair), (std::vector<SlotController*>{slots.FindSlot(0), slots.FindSlot(2)}));

    // The fixed seed makes the sixteen draws repeatable; they must reach both slots and no other.
    context.random.SetSeed(11);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 16; ++i) drawn.push_back(slots.GetRandomSlot(freeChair)->Id());
    EXPECT_EQ(std::set<std::int32_t>(drawn.begin(), drawn.end()), (std::set<std::int32_t>{0, 2}));
    // Seeding again must replay the whole sequence, which holds only if the draws come from the
    // context's random source and nothing else.
    context.random.SetSeed(11);
    for (std::int32_t id : drawn) EXPECT_EQ(slots.GetRandomSlot(freeChair)->Id(), id) << "the same seed draws the same";

    // No view here has type 2, so the draw has nothing to choose from and must give null.
    const ZoneSlotsSubController::Filter lawyer = [](const SlotController& s) { return s.Type() == 2; };
    EXPECT_EQ(slots.GetRandomSlot(lawyer), nullptr);
    EXPECT_FALSE(slots.HasSlot(lawyer));
    EXPECT_TRUE(slots.HasSlot(freeChair));
}

} // namespace
} // namespace Tamsel::Zones::Testing

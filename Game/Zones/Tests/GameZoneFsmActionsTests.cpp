// The game's zone searches of the people graphs: zones of a type with a free slot, offices that take one more
// client, in registry order or drawn, and the not-found branch that leaves the stored id alone.

#include "Game/Zones/Fsm/GameZoneFsmRegistration.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeClientQueue.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"
#include "packages/zones/Tests/OneStateMachine.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <set>

namespace Tamsel::Brovan::Game::Zones {
namespace {

namespace Z = Brovan::Zones;
using Tamsel::Zones::ZoneController;

// Checks the zone search actions by running them in a one-state machine over a small registry of
// three halls and three offices. The Factory makes an Office or a plain zone from the row's type,
// the fixture gives the halls their slots and lets the first office refuse clients, and Run hands
// back the state the machine ended in. A search that finds a zone writes its id to Found and stays
// in Act; a failed one leaves Found alone and ends in the state of its event.
class Office : public ZoneController, public Z::IOfficeClientQueue {
public:
    using ZoneController::ZoneController;
    bool CanAcceptClientInQueue() const override { return accepts; }
    bool accepts = true;
};

// Rows whose type is "OfficeRoom" make offices; the rest plain zones.
struct Factory : Tamsel::Zones::IZoneControllerFactory {
    std::unique_ptr<ZoneController> Create(std::unique_ptr<Tamsel::Zones::ZoneModel> model) override {
        std::unique_ptr<ZoneController> made;
        // The type is read before the model is moved into the zone; after the move the pointer is
        // null.
        if (model->Template().zoneType == "OfficeRoom")
            made = std::make_unique<Office>(std::move(model));
        else
            made = std::make_unique<ZoneController>(std::move(model));
        made->Inject(*container);
        return made;
    }
    // Set by the context's binding callback. It has to be set before the first zone is created, as
    // Create dereferences it.
    Platform::DI::DiContainer* container = nullptr;
};

class GameZoneActions : public ::testing::Test {
protected:
    GameZoneActions() {
        RegisterGameZoneFsmActions();
        context.Row("HALL", 1, {}).zoneType = "Hall";
        context.Row("OFFICE", 1, {}).zoneType = "OfficeRoom";
        // H1 has a chair held by someone, H2 a free chair, H3 a free point; two offices, the first refuses.
        for (const char* id : {"H1", "H2", "H3"}) halls.push_back(&context.Zone(id, "HALL", 1));
        for (const char* id : {"O1", "O2", "O3"})
            offices.push_back(&dynamic_cast<Office&>(context.Zone(id, "OFFICE", 1)));
        offices[0]->accepts = false;
        const Z::eSlotType types[] = {Z::eSlotType::Chair, Z::eSlotType::Chair, Z::eSlotType::Point};
        // The views are indexed like the halls, which works because the halls were created before
        // the offices.
        for (std::size_t i = 0; i < halls.size(); ++i) {
            auto& view = world.CreateObject("Slot").AddComponent<Z::SlotView>();
            view._slotType = types[i];
            context.views[i]->slots = {&view};
            // The refresh follows the assignment of the slots, so that the zone knows them when
            // FindSlot is called below.
            halls[i]->RefreshZoneLogic();
        }
        halls[0]->Slots().FindSlot(0)->Associate(5);
    }

    std::string Run(const std::string& action) {
        // A new machine on each call, so Found starts again as "before". It is kept in a member
        // because the tests read Found after Run returns.
        machine = std::make_unique<Tamsel::Zones::Testing::OneStateMachine>(
            action, R"({"Found": {"type": "string", "value": "before"}, "Type": {"type": "string", "value": "Hall"}})",
            context.container);
        return machine->Run();
    }

    // Declared before the context, whose constructor takes the callback that uses it, and so
    // destroyed after it.
    Factory factory;
    Tamsel::Zones::Testing::ZonesTestContext context{[this](Platform::DI::DiContainer& c) {
        factory.container = &c;
        c.Bind<Tamsel::Zones::IZoneControllerFactory>().FromInstance(
            static_cast<Tamsel::Zones::IZoneControllerFactory&>(factory));
    }};
    Platform::Engine::World world;
    std::vector<ZoneController*> halls;
    std::vector<Office*> offices;
    std::unique_ptr<Tamsel::Zones::Testing::OneStateMachine> machine;
};

TEST_F(GameZoneActions, SearchesStoreTheFirstMatchOrSayNotFound) {
    // The halls have two Chair slots and one Point, so a TalkPoint search fails; the offices were
    // given no slots, so a search for a Chair in an OfficeRoom fails too.
    struct Case {
        const char* action;
        const char* state;
        const char* stored;
    } cases[] = {
        // H1's chair is held: the first with a free chair is H2.
        {R"({"action": "ZoneFindFreeByType", "zoneType": "$Type", "freeSlotType": "Chair", "storeZoneId": "$Found",
             "onZoneNotFoundEvent": "NO"})",
         "Act", "H2"},
        {R"({"action": "ZoneFindFreeByType", "zoneType": "$Type", "freeSlotType": "Point", "storeZoneId": "$Found"})",
         "Act", "H3"},
        {R"({"action": "ZoneFindFreeByType", "zoneType": "$Type", "freeSlotType": "TalkPoint",
             "storeZoneId": "$Found", "onZoneNotFoundEvent": "NO"})",
         "NO", "before"},
        {R"({"action": "ZoneFindFreeByType", "zoneType": "OfficeRoom", "freeSlotType": "Chair",
             "storeZoneId": "$Found", "onZoneNotFoundEvent": "NO"})",
         "NO", "before"},
        // O1 refuses another client.
        {R"({"action": "ZoneFindOfficeWithoutAssignedCase", "storeZoneId": "$Found", "onZoneNotFoundEvent": "NO"})",
         "Act", "O2"},
        // No booth in this registry.
        {R"({"action": "ZoneFindAvailableReceptionBooth", "storeZoneId": "$Found", "onZoneNotFoundEvent": "NO"})", "NO",
         "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(Run(c.action), c.state);
        EXPECT_EQ(machine->Get<std::string>("Found"), c.stored);
    }
    // With all three offices refusing, the search has no match left and takes the NO branch.
    for (Office* office : offices) office->accepts = false;
    EXPECT_EQ(Run(R"({"action": "ZoneFindOfficeWithoutAssignedCase", "storeZoneId": "$Found",
                      "onZoneNotFoundEvent": "NO"})"),
              "NO");
}

TEST_F(GameZoneActions, ARandomSearchDrawsAmongTheMatchesOnly) {
    std::set<std::string> drawn;
    // Forty draws: with an even choice between O2 and O3 the chance of missing one of them is 2 /
    // 2^40, about two in a trillion. An O1, or the "before" of a failed search, would also break
    // the equality.
    for (int i = 0; i < 40; ++i) {
        Run(R"({"action": "ZoneFindOfficeWithoutAssignedCase", "selectRandom": true, "storeZoneId": "$Found"})");
        drawn.insert(machine->Get<std::string>("Found"));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"O2", "O3"}));
}

} // namespace
} // namespace Tamsel::Brovan::Game::Zones

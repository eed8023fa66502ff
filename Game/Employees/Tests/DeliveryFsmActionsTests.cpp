// The delivery worker's actions, each on a one-state machine over a scripted worker: which event each answer
// sends, which zone id reaches the machine, and that only the assignments move the worker's target.

#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/Employees/Ports/IDeliveryWorker.h"
#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Tests/OneStateMachine.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Employees {
namespace {

using Strings = std::vector<std::string>;

// The tests read only the zone's id, so the model's second argument stays null.
std::unique_ptr<Tamsel::Zones::ZoneController> Room(const std::string& id) {
    return std::make_unique<Tamsel::Zones::ZoneController>(std::make_unique<Tamsel::Zones::ZoneModel>(id, nullptr));
}

// Answers as scripted and notes what it is told.
class ScriptedWorker : public Brovan::People::BrovanPeopleController, public IDeliveryWorker {
public:
    Tamsel::Zones::ZoneController* GetStorageToGo() const override { return storageToGo; }
    // The three answers treat the target differently: SUCCESS moves it, NO_MORE_TO_RETRIEVE clears
    // it, and IS_FULL leaves it where it was.
    eAssignStorageToGoResult AssignStorageToGo() override {
        if (storageResult == eAssignStorageToGoResult::SUCCESS) target = storageToGo;
        if (storageResult == eAssignStorageToGoResult::NO_MORE_TO_RETRIEVE) target = nullptr;
        return storageResult;
    }
    // EMPTY and ERROR keep the previous target, so a refused assignment is visible as an unchanged
    // zone.
    eAssignOfficeResult AssignOfficeToGo() override {
        if (officeResult == eAssignOfficeResult::SUCCESS) target = office.get();
        return officeResult;
    }
    Tamsel::Zones::ZoneController* ZoneToGo() const override { return target; }
    void StartAnimationGetDocumentsFromStorage(std::function<void(eGetDocumentsResult)> onComplete) override {
        // Noted before the target is looked at, so a refused request is recorded too.
        told.push_back("take");
        // With the wrong target the callback runs inside this call, while the action is still
        // entering its state. With the right one it is parked in pending, and the test decides
        // when and with what to answer.
        if (target != storageToGo)
            onComplete(eGetDocumentsResult::STORAGE_NOT_FOUND);
        else
            pending = std::move(onComplete);
    }
    void StartAnimationGiveDocumentsToOffice() override { told.push_back("give"); }
    bool HasStoredDocuments() const override { return stored; }
    void ReturnDocumentsToStorages() override { told.push_back("return"); }
    void ClearAssociatedStorage() override { told.push_back("clear"); }
    void SetDeliveryBoothTrolleyActive(bool active) override { told.push_back(active ? "trolley on" : "trolley off"); }

    // Must stay ahead of storageToGo, whose initializer reads storage.get(): members are
    // initialised in the order they are declared.
    std::unique_ptr<Tamsel::Zones::ZoneController> storage = Room("STORAGE_A"), office = Room("OFFICE_1");
    Tamsel::Zones::ZoneController* storageToGo = storage.get();
    Tamsel::Zones::ZoneController* target = nullptr;
    eAssignStorageToGoResult storageResult = eAssignStorageToGoResult::SUCCESS;
    eAssignOfficeResult officeResult = eAssignOfficeResult::SUCCESS;
    bool stored = false;
    // Holds one unanswered request. A second request overwrites it, so a test that wants to answer
    // the first one late has to move it out beforehand.
    std::function<void(eGetDocumentsResult)> pending;
    Strings told;
};

class DeliveryActions : public ::testing::Test {
protected:
    // The machines below name their actions by string, so the registration comes before the first
    // of them is built.
    DeliveryActions() { RegisterEmployeesFsm(); }

    // Replaces the previous machine with one whose single action is the given JSON, runs it and
    // returns the state it ends in. "Act" means no event moved it; "YES", "NO" and "OTHER" are
    // reached through the events of those names. Target starts as "before", so an output that was
    // never written can be told from one that was.
    std::string Run(const std::string& action, Brovan::People::BrovanPeopleController* person) {
        machine = std::make_unique<Tamsel::Zones::Testing::OneStateMachine>(
            action, R"({"Target": {"type": "string", "value": "before"}, "On": {"type": "bool", "value": true}})",
            container, Strings{"YES", "NO", "OTHER"}, [person](Platform::Fsm::Action& a) {
                // The person is handed over directly on the action, and an action of another base
                // is left as it is.
                if (auto* people = dynamic_cast<People::BrovanPeopleFsmBaseAction*>(&a)) people->Person = person;
            });
        return machine->Run();
    }

    Platform::DI::DiContainer container;
    ScriptedWorker worker;
    // Declared last so that it is destroyed first, while the worker and the container it was built
    // with still exist.
    std::unique_ptr<Tamsel::Zones::Testing::OneStateMachine> machine;
};

TEST_F(DeliveryActions, AnswersBecomeEventsAndTargetsBecomeZoneIds) {
    const char* const storage = R"({"action": "DeliveryAssignStorageToGo", "storageIdOutput": "$Target",
                                    "success": "YES", "noMoreToRetrieve": "NO", "isFull": "OTHER"})";
    const char* const office = R"({"action": "DeliveryAssignOfficeToGo", "officeIdOutput": "$Target",
                                   "success": "YES", "empty": "NO", "error": "OTHER"})";
    using S = eAssignStorageToGoResult;
    using O = eAssignOfficeResult;
    // One row per action and answer. The two target columns are separate because an action could
    // write the machine's variable without the worker having moved, or the other way round.
    struct Case {
        const char* action;
        // Changes the fresh worker before the run; an empty one keeps the default answers, which
        // are SUCCESS for both assignments and nothing stored.
        std::function<void(ScriptedWorker&)> script;
        const char* state;
        const char* target; // the machine's variable after
        const char* worker; // the worker's target after
        Strings told;
    } cases[] = {
        // Asking leaves the target alone: only the assignment moves it.
        {R"({"action": "DeliveryShouldGoRetrieve", "yes": "YES", "no": "NO"})", {}, "YES", "before", "", {}},
        {R"({"action": "DeliveryShouldGoRetrieve", "yes": "YES", "no": "NO"})",
         [](ScriptedWorker& w) { w.storageToGo = nullptr; },
         "NO",
         "before",
         "",
         {}},
        {storage, {}, "YES", "STORAGE_A", "STORAGE_A", {}},
        {storage, [](ScriptedWorker& w) { w.storageResult = S::IS_FULL; }, "OTHER", "before", "", {}},
        {storage, [](ScriptedWorker& w) { w.storageResult = S::NO_MORE_TO_RETRIEVE; }, "NO", "before", "", {}},
        {office, {}, "YES", "OFFICE_1", "OFFICE_1", {}},
        {office, [](ScriptedWorker& w) { w.officeResult = O::EMPTY; }, "NO", "before", "", {}},
        {office, [](ScriptedWorker& w) { w.officeResult = O::ERROR; }, "OTHER", "before", "", {}},
        {R"({"action": "DeliveryHasStoredElements", "yesEvent": "YES", "noEvent": "NO"})",
         [](ScriptedWorker& w) { w.stored = true; },
         "YES",
         "before",
         "",
         {}},
        {R"({"action": "DeliveryHasStoredElements", "yesEvent": "YES", "noEvent": "NO"})", {}, "NO", "before", "", {}},
        // The hand-over finishes at once; its end reaches the machine later as an event of the worker's.
        {R"({"action": "DeliveryGiveDocumentsToOffice"})", {}, "Act", "before", "", {"give"}},
        {R"({"action": "DeliveryReturnDocumentsToStorages"})", {}, "Act", "before", "", {"return"}},
        {R"({"action": "DeliveryClearAssociatedStorage"})", {}, "Act", "before", "", {"clear"}},
        {R"({"action": "DeliverySetBoothTrolleyActive", "active": "$On"})", {}, "Act", "before", "", {"trolley on"}},
        {R"({"action": "DeliverySetBoothTrolleyActive", "active": false})", {}, "Act", "before", "", {"trolley off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A new worker for each row, so neither a target nor a note carries over from the row
        // before.
        ScriptedWorker scripted;
        // Rows written with {} hold an empty std::function, and calling one would throw.
        if (c.script) c.script(scripted);
        EXPECT_EQ(Run(c.action, &scripted), c.state);
        EXPECT_EQ(machine->Get<std::string>("Target"), c.target);
        // No target reads as an empty string, which is how the table writes it.
        EXPECT_EQ(scripted.target ? scripted.target->Model().id : "", c.worker);
        EXPECT_EQ(scripted.told, c.told);
        // The worker is local to this iteration while the machine belongs to the fixture, so the
        // machine has to go first or its action would keep a pointer to a dead worker.
        machine.reset();
    }
}

TEST_F(DeliveryActions, TakingDocumentsWaitsForTheWorkersAnswer) {
    const char* const take = R"({"action": "DeliveryGetDocumentsFromStorage", "success": "YES", "isFull": "NO",
                                 "storageNotFound": "OTHER"})";
    // Bound for an office, not a storage room: the worker answers at once.
    worker.target = worker.office.get();
    // The event is sent during the action's own entry, and the state has already changed when Run
    // returns.
    EXPECT_EQ(Run(take, &worker), "OTHER");

    worker.target = worker.storage.get();
    EXPECT_EQ(Run(take, &worker), "Act");
    ASSERT_TRUE(worker.pending);
    // Taken out of the worker because the next entry parks a new callback in the same place.
    auto late = std::move(worker.pending);
    // The state is entered again and asks again: the first answer is no longer the machine's.
    EXPECT_EQ(machine->Run(), "Act");
    // The second entry must have made a request of its own, otherwise the call to pending further
    // down would have nothing to answer.
    ASSERT_TRUE(worker.pending);
    late(eGetDocumentsResult::SUCCESS);
    // The update gives the machine its chance to react, so staying in "Act" shows that the late
    // answer was dropped and not merely still waiting.
    machine->machine->Update();
    EXPECT_EQ(machine->State(), "Act");
    // IS_FULL leads to "NO" while the stale SUCCESS would have led to "YES", so the final state
    // tells which of the two answers counted.
    worker.pending(eGetDocumentsResult::IS_FULL);
    machine->machine->Update();
    EXPECT_EQ(machine->State(), "NO");
}

TEST_F(DeliveryActions, SomeoneWhoIsNoDeliveryWorkerIsToldNo) {
    // A plain person that does not implement IDeliveryWorker.
    Brovan::People::BrovanPeopleController person;
    EXPECT_EQ(Run(R"({"action": "DeliveryShouldGoRetrieve", "yes": "YES", "no": "NO"})", &person), "NO");
    // No event is sent here, not even storageNotFound, so the machine stays in "Act" where the
    // question above is answered with its "no" event.
    EXPECT_EQ(Run(R"({"action": "DeliveryGetDocumentsFromStorage", "storageNotFound": "OTHER"})", &person), "Act");
}

} // namespace
} // namespace Tamsel::Brovan::Game::Employees

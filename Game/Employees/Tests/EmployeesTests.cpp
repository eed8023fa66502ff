// Hiring, firing and moving employees between the zones they work in, over a small firm's reception booths.
#include "Game/Balance/HiredStaffSalaries.h"
#include "Game/Employees/EmployeesHiringSystem.h"
#include "Game/Employees/Tests/StaffFirm.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/Zones/EmployeeZone/BrovanZoneLawyerSubController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

#include "packages/zones/Runtime/Secondary/IUnplacedZones.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace Tamsel::Brovan;
using Employees::EmployeeController;
using Game::Employees::Testing::StaffFirm;
using Game::Employees::Testing::Strings;
using Game::Zones::ReceptionBoothController;

// A firm with three reception booths and the hiring system under test. The StaffFirm base is built
// first, so its zones and employees already exist when the booths are created and when `hiring`
// takes them, and they outlive both.
struct ThreeBooths : StaffFirm {
    ThreeBooths() : booths{&Booth("BOOTH_1"), &Booth("BOOTH_2"), &Booth("BOOTH_3")} {}

    // Index i answers for BOOTH_(i+1), in creation order, so a whole staffing pattern can be
    // compared with one expected array.
    std::array<bool, 3> Staffed() const {
        return {booths[0]->AssociatedEmployee() != nullptr, booths[1]->AssociatedEmployee() != nullptr,
                booths[2]->AssociatedEmployee() != nullptr};
    }

    std::array<ReceptionBoothController*, 3> booths;
    Game::Employees::EmployeesHiringSystem hiring{t.zones.zones(), employees};
};

// Runs one hire or one fire per row on a fresh firm, then compares the booths, the ledger and the
// employee list. Hiring fills the lowest free booth, while firing empties the highest staffed one.
// Having nothing to do, or too little money, leaves everything as it was.
TEST(EmployeesHiring, TheFirstFreeZoneHiresAndTheLastStaffedOneFires) {
    struct Case {
        const char* what;
        std::array<bool, 3> before;
        // True calls HireEmployee, false calls FireEmployee.
        bool hire;
        // The balance at the moment of the call, set after the booths of `before` are staffed. A
        // receptionist costs 100, so 99 is one short and must change nothing.
        double money;
        std::array<bool, 3> after;
        // Only what the tested call itself spends; firing is expected to add no entry, not even a
        // refund.
        Strings spent;
    };
    // In the second row booths 1 and 3 are staffed, so the hire has to find the gap at index 1
    // instead of appending after the last staffed booth. In "fire the last staffed" booth 3 is
    // already empty, so booth 2 loses its employee: {true, true, false} becomes {true, false,
    // false}.
    const Case cases[] = {
        {"hire into the first", {false, false, false}, true, 1000, {true, false, false}, {"100 Employee/RECEPTIONIST"}},
        {"hire into the second", {true, false, true}, true, 1000, {true, true, true}, {"100 Employee/RECEPTIONIST"}},
        {"all staffed", {true, true, true}, true, 1000, {true, true, true}, {}},
        {"money short", {false, false, false}, true, 99, {false, false, false}, {}},
        {"fire the last", {true, true, true}, false, 0, {true, true, false}, {}},
        {"fire the last staffed", {true, true, false}, false, 0, {true, false, false}, {}},
        {"nobody to fire", {false, false, false}, false, 0, {false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeBooths firm;
        for (std::size_t i = 0; i < 3; ++i) {
            if (c.before[i]) {
                // Staffs a chosen booth directly, bypassing the hiring system whose choice of
                // booth is being tested. A failure here ends the whole test, not just this row.
                ASSERT_NE(firm.Hire(*firm.booths[i]), nullptr);
            }
        }
        // The balance is set and the ledger emptied only after the setup hires, so neither their
        // cost nor their entries reach the checks below.
        firm.money.amount = c.money;
        firm.money.spends.clear();
        if (c.hire)
            firm.hiring.HireEmployee("RECEPTIONIST");
        else
            firm.hiring.FireEmployee("RECEPTIONIST");
        EXPECT_EQ(firm.Staffed(), c.after);
        EXPECT_EQ(firm.money.spends, c.spent);
        // The employee list must agree with the booths. An employee who lost the booth but stayed
        // listed, or was listed without taking a booth, would make the count differ from the
        // number of true entries in `after`.
        EXPECT_EQ(firm.employees.Find({}).size(),
                  static_cast<std::size_t>(std::count(c.after.begin(), c.after.end(), true)));
    }
}

// A hire that cannot produce an employee must return null and undo itself: no link to the zone, no
// spending and no person left behind.
TEST(EmployeesHiring, ARowThatMakesNoEmployeeCostsNothing) {
    StaffFirm firm;
    ReceptionBoothController& stray = firm.Booth("STRAY_1", "STRAY");
    // Taken after the booth is made and before the failed hire, so an unchanged count means that
    // the hire left no extra person registered.
    const std::size_t people = firm.people.Registered();

    EXPECT_EQ(firm.Hire(stray), nullptr);
    EXPECT_EQ(stray.AssociatedEmployee(), nullptr);
    EXPECT_TRUE(firm.money.spends.empty());
    EXPECT_EQ(firm.people.Registered(), people) << "the person made of the row is let go again";
    // Asks the employees system directly, with a valid kind but no zone: the refusal is a null
    // result, and the ledger check that follows shows that it costs nothing either.
    EXPECT_EQ(firm.employees.HireEmployee("RECEPTIONIST", nullptr, 0), nullptr) << "no zone";
    EXPECT_TRUE(firm.money.spends.empty());
}

// Checks one successful hire from every side: the booth, the employee, its model, its view and the
// events sent out.
TEST(EmployeesHiring, AHireIsSpawnedInItsZoneAndHeard) {
    StaffFirm firm;
    ReceptionBoothController& booth = firm.Booth("BOOTH_1");
    EmployeeController* hired = firm.Hire(booth);
    ASSERT_NE(hired, nullptr);

    EXPECT_EQ(booth.AssociatedEmployee(), hired);
    EXPECT_NE(hired->BaseView(), nullptr) << "in the world";
    ASSERT_NE(hired->AssociatedZone(), nullptr);
    // Two hops: the employee's own zone link, then the zone that link points to. Together with the
    // booth's pointer above, this shows that the association holds in both directions.
    EXPECT_EQ(hired->AssociatedZone()->AssociatedZone(), &booth);
    // The model stores the zone by id, and this id is what ends up in the save.
    EXPECT_EQ(hired->brovanModel()->associatedZoneId, "BOOTH_1");
    const std::string id = std::to_string(hired->Id());
    // The order matters as well as the content: the employee is already in its zone when the hire
    // is announced.
    EXPECT_EQ(firm.events.lines, (Strings{"joined " + id, "hired " + id}));
}

// Moves an employee into a booth that is already staffed. The old booth must end up empty, the new
// one must hold the moved employee, and its former employee must be fired rather than left without
// a zone.
TEST(EmployeesMoving, ReassigningFreesTheOldZoneAndFiresTheNewZonesEmployee) {
    StaffFirm firm;
    ReceptionBoothController& first = firm.Booth("BOOTH_1");
    ReceptionBoothController& second = firm.Booth("BOOTH_2");
    EmployeeController* moving = firm.Hire(first);
    EmployeeController* replaced = firm.Hire(second);
    ASSERT_TRUE(moving && replaced);
    // Copied before the move, because the replaced employee is removed by it and the pointer must
    // not be read afterwards.
    const std::int32_t replacedId = replaced->Id();
    // Both hires have already written events and journal lines; clearing them leaves only the
    // effects of the move.
    firm.events.lines.clear();
    firm.people.journal.clear();

    EXPECT_TRUE(firm.employees.AssociateEmployeeToZone(*moving, &second));

    EXPECT_EQ(first.AssociatedEmployee(), nullptr);
    EXPECT_EQ(second.AssociatedEmployee(), moving);
    EXPECT_EQ(moving->brovanModel()->associatedZoneId, "BOOTH_2");
    const std::string id = std::to_string(moving->Id());
    // The moved employee leaves its old booth first, then the occupant of the new one is fired,
    // and only then does the newcomer join. The new booth therefore never has two employees at
    // once.
    EXPECT_EQ(firm.events.lines, (Strings{"left " + id, "fired", "joined " + id}));
    EXPECT_EQ(firm.employees.Find({}), (std::vector<EmployeeController*>{moving}));
    EXPECT_EQ(firm.people.container.Resolve<Tamsel::People::IPeopleSystem>().Find(replacedId), nullptr)
        << "the fired one is gone";
    // The moving one restarts on leaving and on joining, the fired one on leaving.
    EXPECT_EQ(std::count(firm.people.journal.begin(), firm.people.journal.end(), "root RESTART"), 3);
    // Only the replaced employee's machine hears FIRED; the moved one changes zones without being
    // told that it was dismissed.
    EXPECT_EQ(std::count(firm.people.journal.begin(), firm.people.journal.end(), "root FIRED"), 1);
    // Null is not a way to unassign an employee: the call reports false.
    EXPECT_FALSE(firm.employees.AssociateEmployeeToZone(*moving, nullptr));
}

// The booth's employee part exists even while nobody works there, so callers may fire or send
// events without checking first. On an empty booth both calls do nothing.
TEST(EmployeesMoving, AZoneWithoutAnEmployeeFiresAndTellsNobody) {
    StaffFirm firm;
    ReceptionBoothController& booth = firm.Booth("BOOTH_1");
    firm.people.journal.clear();

    booth.Employee()->FireEmployee();
    booth.Employee()->SendEventToLawyer("CLIENT_READY");

    EXPECT_TRUE(firm.events.lines.empty());
    EXPECT_TRUE(firm.people.journal.empty());
    ASSERT_NE(firm.Hire(booth), nullptr);
    // Drops what the hire itself wrote, so the single expected line can only come from the event
    // sent next. The same call that was silent on the empty booth now reaches the employee's root
    // machine.
    firm.people.journal.clear();
    booth.Employee()->SendEventToLawyer("CLIENT_READY");
    EXPECT_EQ(firm.people.journal, (Strings{"root CLIENT_READY"}));
    // The booth is staffed at this point, yet the result is null: a receptionist is not handed out
    // as a lawyer.
    Game::Zones::BrovanZoneLawyerSubController lawyer(booth);
    EXPECT_EQ(lawyer.AssociatedLawyer(), nullptr);
}

// Three ways for a receptionist to disappear in the middle of a job, each followed by the same
// checks: the served client is released, the job is finished, and the booth can serve again.
TEST(EmployeesMoving, AReceptionistWhoLeavesMidServiceDropsTheJobAndLetsTheClientGoOn) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below capture nothing and receive the firm and
        // booths as arguments. They return void, which ASSERT_NE needs; a failed assertion inside
        // one leaves only that lambda.
        void (*leave)(StaffFirm&, ReceptionBoothController& booth, ReceptionBoothController& other);
    };
    const Case cases[] = {
        {"fired", [](StaffFirm&, ReceptionBoothController& booth,
                     ReceptionBoothController&) { booth.Employee()->FireEmployee(); }},
        {"moved",
         [](StaffFirm& firm, ReceptionBoothController& booth, ReceptionBoothController& other) {
             firm.employees.AssociateEmployeeToZone(*booth.AssociatedEmployee(), &other);
         }},
        {"replaced", [](StaffFirm& firm, ReceptionBoothController& booth,
                        ReceptionBoothController&) { ASSERT_NE(firm.Hire(booth), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaffFirm firm;
        ReceptionBoothController& booth = firm.Booth("BOOTH_1");
        ReceptionBoothController& other = firm.Booth("BOOTH_2");
        EmployeeController* receptionist = firm.Hire(booth);
        ASSERT_NE(receptionist, nullptr);
        // The client has to be at the booth before the job starts, so that the job has someone to
        // serve.
        booth.AssociateClient(firm.people.SpawnPerson("CLIENT"));
        // The receptionist's job, as its machine starts it at the booth (the jobs are the zones').
        receptionist->ZoneTimedJob()->SetTimedJobsSystem(
            &firm.t.zones.container.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>());
        auto job = booth.TimedJobs().CreateJob(receptionist->ZoneTimedJob(), 0);
        ASSERT_NE(job, nullptr);
        job->Start();
        // This check and the next prove that service is really under way. Without them, the later
        // check for a null served person could pass on a booth that never began serving.
        ASSERT_NE(receptionist->ZoneTimedJob()->CurrentJob(), nullptr);
        ASSERT_NE(booth.ServedPerson(), nullptr);
        firm.people.journal.clear();

        c.leave(firm, booth, other);

        EXPECT_EQ(booth.ServedPerson(), nullptr) << "the booth is not blocked";
        EXPECT_EQ(std::count(firm.people.journal.begin(), firm.people.journal.end(), "root JOB_FINISHED"), 1)
            << "the client goes on; the dropped job tells the receptionist nothing";
        EXPECT_TRUE(job->IsFinished()) << "its job is dropped: it cannot let another booth's client go later";
        // After "replaced" the booth already has its new receptionist; after "fired" and "moved"
        // it is empty and needs one before it can serve again.
        if (!booth.AssociatedEmployee()) {
            ASSERT_NE(firm.Hire(booth), nullptr);
        }
        booth.AssociateClient(firm.people.SpawnPerson("CLIENT"));
        EXPECT_NE(booth.ServedPerson(), nullptr) << "the next client is served";
    }
}

// The CORNER row makes an employee without a salary. That employee fills its zone like the others,
// but the employee list, the hire event, the save and the salary list all leave it out.
TEST(EmployeesSalaries, UnpaidStaffWorksButIsNeitherListedSavedNorPaid) {
    StaffFirm firm;
    ReceptionBoothController& corner = firm.Booth("CORNER_1", "CORNER");
    ReceptionBoothController& booth = firm.Booth("BOOTH_1");
    EmployeeController* volunteer = firm.Hire(corner);
    EmployeeController* receptionist = firm.Hire(booth);
    ASSERT_TRUE(volunteer && receptionist);

    EXPECT_EQ(corner.AssociatedEmployee(), volunteer);
    // An empty filter still skips the volunteer, although the corner zone points to it. Code that
    // needs every working employee cannot rely on this list alone.
    EXPECT_EQ(firm.employees.Find({}), (std::vector<EmployeeController*>{receptionist}));
    const std::string v = std::to_string(volunteer->Id()), r = std::to_string(receptionist->Id());
    EXPECT_EQ(firm.events.lines, (Strings{"joined " + v, "joined " + r, "hired " + r}))
        << "an unpaid hire is not counted: unsaved, it is made again at every launch";
    const Employees::EmployeesSystemPersistentModel saved = firm.employees.GeneratePersistentData();
    ASSERT_EQ(saved.hiredEmployees.size(), 1u);
    EXPECT_EQ(saved.hiredEmployees[0].staticId, "RECEPTIONIST");
    // The salary reader takes its sources from a container, and the employees system is the only
    // one bound for it here.
    Platform::DI::DiContainer staff;
    staff.Bind<Employees::EmployeesSystem>().FromInstance(firm.employees);
    // One entry for one paid employee: the receptionist's 5, with no zero standing for the
    // volunteer.
    EXPECT_EQ(Game::Balance::HiredStaffSalaries(staff).HiredEmployeeSalaries(), (std::vector<double>{5}));
}

// Saves two employees in one firm and loads them into another where only BOOTH_1 exists. The first
// gets its booth and look back; the second is recreated but has no zone and no view.
TEST(EmployeesSave, RestoredEmployeesComeBackInTheirZonesAndOneWithoutItsZoneStaysOutFreed) {
    Employees::EmployeesSystemPersistentModel saved;
    std::int32_t visual = 0;
    {
        // The inner scope destroys the first firm before the second is built, so what is restored
        // can come only from `saved`.
        StaffFirm firm;
        EmployeeController* first = firm.Hire(firm.Booth("BOOTH_1"));
        EmployeeController* second = firm.Hire(firm.Booth("BOOTH_2"));
        ASSERT_TRUE(first && second);
        first->AssignSpecificVisualId(4);
        // Copied out because `first` does not survive the scope. The restored look is compared
        // with what the model really held, not with the 4 passed in.
        visual = first->brovanModel()->visualId;
        saved = firm.employees.GeneratePersistentData();
    }
    ASSERT_EQ(saved.hiredEmployees.size(), 2u);
    EXPECT_EQ(saved.hiredEmployees[0].associatedZoneId, "BOOTH_1");

    StaffFirm next;
    // The booth is created before loading, so the saved zone id has something to match. BOOTH_2 is
    // deliberately never created.
    ReceptionBoothController& booth = next.Booth("BOOTH_1");
    next.employees.LoadPersistentData(&saved);

    ASSERT_NE(booth.AssociatedEmployee(), nullptr);
    EXPECT_EQ(booth.AssociatedEmployee()->brovanModel()->visualId, visual);
    EXPECT_NE(booth.AssociatedEmployee()->BaseView(), nullptr);
    const std::vector<EmployeeController*> restored = next.employees.Find({});
    // Both employees are listed, in the order of the save, so index 1 is the one without a zone.
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[1]->BaseView(), nullptr) << "BOOTH_2 is gone: made, but not in the world";
    EXPECT_EQ(next.employees.GeneratePersistentData().hiredEmployees[1].associatedZoneId, "")
        << "freed from a zone that does not exist";
    EXPECT_TRUE(next.money.spends.empty()) << "restoring pays nothing";
}

// Some saved records cannot be turned into employees now but must not be lost. They are held back
// on loading and written out again with the same kind and zone id.
TEST(EmployeesSave, SavedEmployeesTheGameCannotPlaceWaitInTheSaveUnchanged) {
    StaffFirm firm;
    ReceptionBoothController& booth = firm.Booth("BOOTH_1");
    // Reports a single zone id as known but not placed yet. That separates it from a zone that is
    // simply gone, whose id is emptied in the next save, as the test above shows for BOOTH_2.
    struct Waiting : Tamsel::Zones::IUnplacedZones {
        bool IsUnplaced(const std::string& id) const override { return id == "BOOTH_WAITING"; }
    } waiting;
    // A second employees system over the same firm, because this one needs `waiting`. It receives
    // a pointer, so `waiting` is declared first and outlives it.
    Employees::EmployeesSystem employees{firm.people, firm.currencies, firm.t.zones.zones(),
                                         firm.spawn,  firm.events,     &waiting};
    Employees::EmployeesSystemPersistentModel saved;
    // One record that can be restored, one whose kind has no people row, and one whose zone is not
    // placed yet.
    for (const auto& [kind, zone] : std::vector<std::pair<std::string, std::string>>{
             {"RECEPTIONIST", "BOOTH_1"}, {"CHEF", "BOOTH_1"}, {"RECEPTIONIST", "BOOTH_WAITING"}}) {
        saved.hiredEmployees.emplace_back();
        saved.hiredEmployees.back().staticId = kind;
        saved.hiredEmployees.back().associatedZoneId = zone;
    }
    // Has to exist before loading, since the warning is written while the records are read.
    Platform::Engine::LogCapture log;
    employees.LoadPersistentData(&saved);
    // Only the first record becomes an employee; the two held back are not counted as staff.
    EXPECT_EQ(employees.Find({}).size(), 1u);
    EXPECT_NE(booth.AssociatedEmployee(), nullptr);
    EXPECT_TRUE(log.Contains("#Employees# A saved CHEF of BOOTH_1 has no people row to be made of: it is kept in the "
                             "save as it is.",
                             Platform::Engine::LogType::Warning));
    // Each record is flattened to kind@zone, so one comparison covers the kinds, the zone ids and
    // their order.
    Strings written;
    for (const auto& employee : employees.GeneratePersistentData().hiredEmployees)
        written.push_back(employee.staticId + "@" + employee.associatedZoneId);
    EXPECT_EQ(written, (Strings{"RECEPTIONIST@BOOTH_1", "CHEF@BOOTH_1", "RECEPTIONIST@BOOTH_WAITING"}));
    // Disposed by hand while the firm's people, zones and events, which it works on, are still
    // alive.
    employees.Dispose();
}

// Follows the staff menu from an empty firm to a full one, checking places, affordability and the
// displayed values, and ends with one firing.
TEST(EmployeesMenu, TheStaffMenuCountsPlacesAndHires) {
    ThreeBooths firm;
    firm.Booth("BOOTH_4", "BOOTH", 0); // not built: no place
    Game::Employees::UIEmployeesAdapter menu(&firm.gameData, firm.employees, firm.hiring);

    EXPECT_EQ(menu.GetEmployeeTypes(), (Strings{"RECEPTIONIST"})) << "the volunteer and the guard have no place";
    // Four booths exist but only three count, as the fourth is not built.
    EXPECT_EQ(menu.GetMaxEmployeesByType("RECEPTIONIST"), 3);
    EXPECT_TRUE(menu.CanAffordAnyEmployee());
    menu.HireEmployee("RECEPTIONIST");
    menu.HireEmployee("RECEPTIONIST");
    EXPECT_EQ(menu.GetEmployeesHiredTotal(), 2);
    // One below the price of 100, with a booth still free, so money alone is what makes the answer
    // false.
    firm.money.amount = 99;
    EXPECT_FALSE(menu.CanAffordAnyEmployee()) << "money short";
    // Exactly the price is enough for the third hire. The fourth attempt has plenty of money but
    // no free booth, so it adds neither an employee nor a ledger entry: 3 hired, 3 spends.
    firm.money.amount = 100;
    menu.HireEmployee("RECEPTIONIST");
    firm.money.amount = 1e9;
    menu.HireEmployee("RECEPTIONIST");
    EXPECT_EQ(menu.GetEmployeesHiredTotal(), 3);
    EXPECT_FALSE(menu.CanAffordAnyEmployee()) << "every place is taken, whatever the money";
    EXPECT_EQ(firm.money.spends.size(), 3u);

    const std::vector<Game::Employees::EmployeeTypeStat> stats = menu.GetEmployeeTypeStats("RECEPTIONIST");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].icon, "icon_receptionist");
    // Hired employees over available places.
    EXPECT_EQ(stats[0].value, "3/3");
    EXPECT_EQ(stats[1].icon, "icon_money");
    EXPECT_EQ(menu.GetEmployeeTypePortrait("RECEPTIONIST"), "Brovan/UI/Employees/portrait_receptionist");
    EmployeeController& hired = *firm.booths[0]->AssociatedEmployee();
    hired.AssignSpecificVisualId(7);
    // The icon name ends in the visual id padded to two digits: 7 becomes "07".
    EXPECT_EQ(menu.GetEmployeeIcon(hired), "receptionist_07");

    menu.FireEmployee("RECEPTIONIST");
    // Firing through the menu follows the hiring system's rule: of three staffed booths, the last
    // one is emptied.
    EXPECT_EQ(firm.Staffed(), (std::array<bool, 3>{true, true, false}));
}

} // namespace

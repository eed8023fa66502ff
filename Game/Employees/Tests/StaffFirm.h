/*
 * Test fixture that runs the employees registry against rows read from one JSON text. StaffFirm
 * loads that text, registers the zone kinds, adds zone rows, binds the registry and season into
 * the zones' container and then makes the reception. A test next calls Booth to put a zone under
 * the reception and Hire to fill it, then reads the outcome from events, money or people.
 * FirmPeople turns a row into a model and a model into a controller, choosing both factories by
 * the row's controllerType.
 */
#pragma once

// A small firm for the staff: a reception with booths made by the game's zone kinds, people made from the game
// data's rows through the game's class table, a money balance that notes what is spent and the employees
// registry over them.

#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Employees/BrovanEmployeeSpawnService.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/People/BrovanPeopleClasses.h"
#include "Game/People/BrovanPeopleStaticModelsService.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Employees/Runtime/Secondary/IEmployeesEventsListener.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Employees::Testing {

using Strings = std::vector<std::string>;

// Keeps one line of text per event in call order, so a test can compare a whole sequence. Hiring
// the employee with id 3 adds "hired 3"; a firing adds a bare "fired", because that callback is
// given no employee.
class NotedEmployeesEvents : public Brovan::Employees::IEmployeesEventsListener {
public:
    void OnEmployeeHired(Brovan::Employees::EmployeeController& e) override { Note("hired", e); }
    void OnEmployeeFired() override { lines.push_back("fired"); }
    void OnEmployeeAssociatedToZone(Brovan::Employees::EmployeeController& e) override { Note("joined", e); }
    void OnEmployeeFreeFromZone(Brovan::Employees::EmployeeController& e) override { Note("left", e); }
    Strings lines;

private:
    void Note(const std::string& what, Brovan::Employees::EmployeeController& e) {
        lines.push_back(what + " " + std::to_string(e.Id()));
    }
};

// People made from the game data's rows, by the game's class table.
class FirmPeople : public Brovan::People::Testing::PeopleLayerTestWorld {
public:
    explicit FirmPeople(const BrovanGameStaticModel& gameData) : rows(&gameData) {}

    // The game data's row wins over the base world's row with the same id; the base is asked only
    // when the game data has none.
    const Tamsel::People::PeopleStaticModel* FindPeopleStaticModel(std::string_view id) const override {
        const Tamsel::People::PeopleStaticModel* row = rows.FindPeopleStaticModel(id);
        return row ? row : PeopleLayerTestWorld::FindPeopleStaticModel(id);
    }
    // Null when the id has no row, and also when the row found is not a BrovanPeopleStaticModel,
    // which can happen with a row from the base world.
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        const auto* row =
            dynamic_cast<const Brovan::People::BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        return row ? classes.Find(row->controllerType).createModel(container, id, *row) : nullptr;
    }
    // Takes ownership of the model. A model that is not a BrovanPeopleModel gives null and is
    // destroyed with the parameter.
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        const auto* person = dynamic_cast<const Brovan::People::BrovanPeopleModel*>(model.get());
        if (!person) return nullptr;
        // The controller type is read through person before the model is moved into the
        // controller; after the move, model is empty.
        auto controller = classes.Find(person->brovanStaticModel.controllerType).createController(container);
        controller->SetModel(std::move(model));
        return controller;
    }
    // Persons registered with the people registry.
    std::size_t Registered() {
        // The predicate accepts everyone, so the size of the result is the full count.
        return container.Resolve<Tamsel::People::IPeopleSystem>()
            .Find([](const Tamsel::People::PeopleController&) { return true; })
            .size();
    }

    People::BrovanPeopleStaticModelsService rows;
    People::BrovanPeopleClasses classes;
};

// The rows: a reception, booths for receptionists (salaried), for volunteers (unpaid) and for a row that makes
// no employee; the people rows of the receptionist and the volunteer.
inline const char* FIRM_DATA = R"({"gameData": {"people": {
    "CLIENT": {"id": "CLIENT", "type": "CLIENT"},
    "RECEPTIONIST": {"id": "RECEPTIONIST", "type": "RECEPTIONIST", "controller_type": "EmployeeController",
                     "salary": 5, "hire_cost": 100, "is_employee": true, "zone_type_icon": "icon_booth",
                     "portrait_type_icon": "portrait_receptionist", "portrait_icon_prefix": "receptionist_"},
    "VOLUNTEER": {"id": "VOLUNTEER", "type": "VOLUNTEER", "controller_type": "EmployeeController",
                  "salary": 0, "hire_cost": 0, "is_employee": true},
    "GUARD": {"id": "GUARD", "type": "GUARD", "controller_type": "EmployeeController", "salary": 7,
              "hire_cost": 50, "is_employee": true}
}}})";

struct StaffFirm {
    StaffFirm() {
        // The digest is computed from the very text being loaded, so editing FIRM_DATA needs no
        // change here. The result is kept in loaded for a test to check.
        loaded = gameData.SetAndSave("firm.json", services.signer.Md5(FIRM_DATA), FIRM_DATA);
        Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        t.Row("RECEPTION", 2).controllerType = "Reception";
        // No zone row names GUARD, so it is an employee type without a place to work until a test
        // adds a row for it.
        Row("BOOTH", "RECEPTIONIST");
        Row("CORNER", "VOLUNTEER");
        Row("STRAY", "CLIENT");
        // The registry and the season are bound before the first zone is made, so they can already
        // be resolved from the container while zones are being built.
        Platform::DI::DiContainer& c = t.zones.container;
        c.Bind<Brovan::Employees::EmployeesSystem>().FromInstance(employees);
        c.Bind<Brovan::Season::ISeasonProceduresFeature>().FromInstance(season);
        reception = dynamic_cast<Zones::ReceptionController*>(&t.Zone("RECEPTION_01", "RECEPTION", 1));
    }
    // The people let go of their zones before the zones go.
    ~StaffFirm() { people.system().ReleaseWorld(); }

    // Makes a booth row for one worker type. The row comes back by reference, so a test can adjust
    // it before making a zone from it.
    Brovan::Zones::BrovanZoneStaticModel& Row(const std::string& id, const std::string& workerType) {
        Brovan::Zones::BrovanZoneStaticModel& row = t.Row(id, 2);
        row.controllerType = "ReceptionBooth";
        row.workerType = workerType;
        row.jobDuration = {10};
        return row;
    }
    // A booth of the row below the reception, at a level.
    Zones::ReceptionBoothController& Booth(const std::string& id, const std::string& row = "BOOTH",
                                           std::int32_t level = 1) {
        // The cast to a reference throws std::bad_cast if the row makes another kind of zone, as
        // "RECEPTION" does.
        auto& booth = dynamic_cast<Zones::ReceptionBoothController&>(t.Zone(id, row, level));
        reception->Hierarchy().Add(&booth);
        return booth;
    }
    // The zone's Employee() must not be null, as it is used without a check.
    Brovan::Employees::EmployeeController* Hire(Zones::BrovanEmployeeZoneController& zone) {
        return zone.Employee()->HireEmployee();
    }

    // Members are built in this order and destroyed in reverse. The registry takes references to
    // people, currencies, the zones, spawn and events, so it has to come after all of them. The
    // zones in t are destroyed before people, which is why the destructor releases the people
    // first.
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel gameData{services.Services()};
    bool loaded = false;
    FirmPeople people{gameData};
    // The opening balance is ten times the receptionist row's hire_cost of 100.
    Currency::Testing::Money money{1000};
    Currency::Testing::Currencies currencies{money};
    NotedEmployeesEvents events;
    Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    Brovan::Zones::Testing::GameZoneTestContext t;
    BrovanEmployeeSpawnService spawn{people.system()};
    Brovan::Employees::EmployeesSystem employees{people, currencies, t.zones.zones(), spawn, events};
    Zones::ReceptionController* reception = nullptr;
};

} // namespace Tamsel::Brovan::Game::Employees::Testing

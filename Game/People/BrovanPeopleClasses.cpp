/*
 * Maps the controller type named in a row to the functions that make and recognise its classes.
 * Employees and lawyers are entered at construction, and Find falls back to Plain for any name not
 * in the table.
 */
#include "Game/People/BrovanPeopleClasses.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::People {

using Brovan::People::BrovanPeopleController;
using Brovan::People::BrovanPeopleModel;

BrovanPeopleClasses::BrovanPeopleClasses() {
    Register("EmployeeController", EntryOf<Brovan::Employees::EmployeeController, Brovan::Employees::EmployeeModel>());
    Register("LawyerController", EntryOf<Lawyers::LawyerController, Lawyers::LawyerModel>());
}

const BrovanPeopleClasses::Entry& BrovanPeopleClasses::Find(std::string_view controllerType) const {
    // The map's transparent comparison lets a string_view be looked up without making a string.
    auto it = entries.find(controllerType);
    return it == entries.end() ? Plain() : it->second;
}

const BrovanPeopleClasses::Entry& BrovanPeopleClasses::Plain() {
    // Made on the first call and kept until the program ends, so the reference stays valid. Its
    // `isModel` compares exact types, since a dynamic_cast would also accept derived models such
    // as EmployeeModel.
    static const Entry plain{
        [](Platform::DI::DiContainer& container, std::int32_t id, const Brovan::People::BrovanPeopleStaticModel& row) {
            return container.Instantiate<BrovanPeopleModel>(id, row);
        },
        [](const BrovanPeopleModel& model) { return typeid(model) == typeid(BrovanPeopleModel); },
        [](Platform::DI::DiContainer& container) -> std::unique_ptr<BrovanPeopleController> {
            return container.Instantiate<BrovanPeopleController>();
        }};
    return plain;
}

} // namespace Tamsel::Brovan::Game::People

#pragma once

#include "Game/People/Fsm/PeopleSlotChoiceAction.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"

#include <string>

namespace Tamsel::Brovan::Game::Employees {

// To a slot of the zone the employee was hired into (its model's `associatedZoneId`); `Base` goes there.
template <class Base>
class EmployeeAssociatedSlotAction : public Game::People::PeopleSlotChoiceAction<Base> {
protected:
    std::string GetZoneId() const override {
        const auto* employee = dynamic_cast<const Brovan::Employees::EmployeeController*>(this->Person);
        const auto* model = employee ? employee->brovanModel() : nullptr;
        return model ? model->associatedZoneId : std::string();
    }
};

} // namespace Tamsel::Brovan::Game::Employees

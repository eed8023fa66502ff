#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"

namespace Tamsel::Brovan::Employees {

// A member of the staff: a game person with nothing of its own.
class EmployeeModel : public People::BrovanPeopleModel {
public:
    EmployeeModel(std::int32_t id, const People::BrovanPeopleStaticModel& row) : BrovanPeopleModel(id, row) {}
};

} // namespace Tamsel::Brovan::Employees

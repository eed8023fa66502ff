#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeoplePersistentModel.h"

namespace Tamsel::Brovan::Employees {

// An employee's save record: the person's record, with no key of its own. The lawyer's record extends it.
struct EmployeePersistentModel : People::BrovanPeoplePersistentModel {
    static void Describe(Json::Members<EmployeePersistentModel>& m) { m.Base<People::BrovanPeoplePersistentModel>(); }
};

} // namespace Tamsel::Brovan::Employees

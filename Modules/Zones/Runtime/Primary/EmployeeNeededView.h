#pragma once

#include "Modules/Zones/Runtime/Primary/ZoneMarkerView.h"
#include "Modules/Zones/Runtime/Secondary/IEmployeeNeededView.h"

namespace Tamsel::Brovan::Zones {

// The employee-needed marker: over a zone whose employee is missing.
class EmployeeNeededView final : public ZoneMarkerView<EmployeeNeededView, IEmployeeNeededView> {};

} // namespace Tamsel::Brovan::Zones

#pragma once

namespace Tamsel::Brovan::Investigation {

// The investigation's tab in the menu.
enum class eInvestigationType { BROVANFIRM = 0, ECONOMY = 1, EMPLOYEE = 2 };

} // namespace Tamsel::Brovan::Investigation

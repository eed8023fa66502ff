#pragma once

namespace Tamsel::Brovan::Zones {

// The resources that fly to the header's counters.
enum class eResourceType { GEMS = 0, MONEY = 1, TOKENS = 2 };

} // namespace Tamsel::Brovan::Zones

#pragma once

namespace Tamsel::Zones {

// Registers the zone actions by the names graphs call them; again does nothing.
void RegisterZoneFsmActions();

} // namespace Tamsel::Zones

#pragma once

namespace Tamsel::People {

// Registers the module's state-machine actions by the names the graphs call them.
void RegisterPeopleFsmActions();

} // namespace Tamsel::People

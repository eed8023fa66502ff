#pragma once

namespace Tamsel::Brovan::Game::Employees {

// Makes the staff's machine actions known to the graphs by name.
void RegisterEmployeesFsm();

} // namespace Tamsel::Brovan::Game::Employees

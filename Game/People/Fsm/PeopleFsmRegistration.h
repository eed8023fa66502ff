#pragma once

namespace Tamsel::Brovan::Game::People {

// Registers the people machine classes, by which graphs name them in their "machine" member, and the
// actions that enter and leave their sub-machines. Before any people graph is read.
void RegisterPeopleFsm();

} // namespace Tamsel::Brovan::Game::People

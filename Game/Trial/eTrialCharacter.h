/*
 * Names the characters a staging call can focus on; the values double as indices into the cast
 * array in TrialTheatreService::ZoomOn.
 */
#pragma once

namespace Tamsel::Brovan::Game::Trial {

enum class eTrialCharacter { Partner = 0, Prosecutor = 1, Judge = 2 };

} // namespace Tamsel::Brovan::Game::Trial

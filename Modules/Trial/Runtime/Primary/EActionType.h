/*
 * Tells a side's move in a turn; UNUSED means none yet.
 */
#pragma once

namespace Tamsel::Brovan::Trial {

enum class EActionType { UNUSED = 0, USE_CLUE = 1, PASS = 2 };

} // namespace Tamsel::Brovan::Trial

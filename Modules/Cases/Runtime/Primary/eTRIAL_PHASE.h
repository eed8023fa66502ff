#pragma once

#include <string_view>

namespace Tamsel::Brovan::Cases {

// The trial a case is heading for: the first one over the first clues, then the last one.
enum class eTRIAL_PHASE { FIRST = 0, LAST = 1 };

std::string_view ToString(eTRIAL_PHASE phase);

} // namespace Tamsel::Brovan::Cases

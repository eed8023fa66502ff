#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Improvements {

// Whose bonus an improvement raises: the whole firm's, or that of the zone owning the tier.
enum class eImprovementType : std::int32_t { GLOBAL = 0, LOCAL = 1 };

} // namespace Tamsel::Brovan::Improvements

#pragma once

#include <cstdint>

namespace Tamsel::Brovan::LawyerAttributes {

// Whether an attribute improves the bonus of the office its lawyer sits in or that of the whole firm.
enum class eAttributeType : std::int32_t { GLOBAL = 0, LOCAL = 1 };

} // namespace Tamsel::Brovan::LawyerAttributes

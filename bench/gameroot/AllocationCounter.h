#pragma once

#include <cstdint>

namespace Tamsel::Bench {

// The allocations made through operator new in this program so far.
std::int64_t AllocationCount();

} // namespace Tamsel::Bench

#pragma once

#include <array>
#include <cstdint>

namespace Platform::Assets {

// A 128-bit content hash, as bundles are versioned by; all zero for none.
using Hash128 = std::array<std::uint8_t, 16>;

} // namespace Platform::Assets

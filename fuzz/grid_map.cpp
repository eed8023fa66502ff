// Arbitrary text as a walking grid: it reads or is refused with a message, never crashes.
#include "Platform/PathFinding/GridMap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto map =
        Platform::PathFinding::GridMap::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!map && error.empty()) std::abort();
    return 0;
}

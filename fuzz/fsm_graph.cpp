// Arbitrary text as a state-machine graph: it reads or is refused with a message, never crashes.
#include "Platform/Fsm/GraphReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read =
        Platform::Fsm::GraphReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!read.graph && read.error.empty()) std::abort();
    return 0;
}

#pragma once

#include <string>

namespace Platform::Engine {

// The calling code's stack as text, one frame a line, innermost first, without this function's own frames
// and the `skip` frames above it.
std::string CurrentStackTrace(int skip = 0);

} // namespace Platform::Engine

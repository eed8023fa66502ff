#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Analytics {

// A typed parameter value of an analytics event: a whole number, a number or a text.
using EventValue = std::variant<std::int64_t, double, std::string>;
// Event parameters in the order the caller gives them.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
// Text-to-text parameters in order.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// A single-precision value as the double that prints as its shortest text (4.99f as 4.99, not 4.98999977).
double WidenFloat(float value);

} // namespace Platform::Analytics

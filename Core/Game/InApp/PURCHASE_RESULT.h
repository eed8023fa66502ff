#pragma once

#include <functional>

namespace Tamsel::Core::InApp {

// The state of a purchase in the store layer and the purchase systems. A purchase system accepts a new
// purchase in every state but IN_PROCESS.
enum class PURCHASE_RESULT { ERROR = 0, IN_PROCESS = 1, SUCCESS = 2, CANCEL = 3, PURCHASING_UNAVAILABLE = 4 };

// "ERROR", "IN_PROCESS", ...
const char* ToString(PURCHASE_RESULT result);

using OnPurchase = std::function<void(PURCHASE_RESULT)>;

} // namespace Tamsel::Core::InApp

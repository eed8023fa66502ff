#pragma once

namespace Tamsel::Core {

// Queue priority of a call. No call class sets one, so every call goes through the normal queue; a
// PRIORITY_NOW call would be sent at once beside the queue.
enum class ePriority { PRIORITY_NORMAL = 0, PRIORITY_URGENT = 1, PRIORITY_NOW = 2 };

} // namespace Tamsel::Core

/*
 * Keeps waiting calls in one queue for each priority and hands them out one at a time. The first
 * non-empty queue in priorityOrder wins, and within a priority the oldest call goes first, so a
 * call added again waits behind its equals.
 */
#include "Core/Game/Server/WebCallDefaultScheduler.h"

#include "Core/Game/Server/CallBase.h"

#include <algorithm>

namespace Tamsel::Core {

void WebCallDefaultScheduler::AddRequest(std::shared_ptr<CallBase> call) {
    if (!call) return;
    // Read before the pointer is moved into the queue.
    const ePriority priority = call->priority();
    queue[priority].push_back(std::move(call));
}

std::shared_ptr<CallBase> WebCallDefaultScheduler::GetNextCallToProcess() {
    // A priority must be listed in priorityOrder for its calls to be handed out.
    for (ePriority priority : priorityOrder) {
        auto found = queue.find(priority);
        if (found == queue.end() || found->second.empty()) continue;
        std::shared_ptr<CallBase> next = std::move(found->second.front());
        found->second.pop_front();
        return next;
    }
    return nullptr;
}

void WebCallDefaultScheduler::Clear() {
    // Empties the queues but keeps their map entries, which is why the other methods test for
    // empty queues.
    for (auto& [priority, calls] : queue) calls.clear();
}

bool WebCallDefaultScheduler::HasQueuedCalls() const {
    return std::any_of(queue.begin(), queue.end(), [](const auto& entry) { return !entry.second.empty(); });
}

} // namespace Tamsel::Core

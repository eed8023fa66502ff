/*
 * Calls the listeners from a copy of the list, with a removed flag on each shared entry so that an
 * unsubscription takes effect in the middle of a delivery.
 */
#include "Platform/Analytics/AdImpressionFeed.h"

#include <algorithm>

namespace Platform::Analytics {

int AdImpressionFeed::Subscribe(Listener listener) {
    const int id = nextId++;
    entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void AdImpressionFeed::Unsubscribe(int id) {
    // Flagged before it is erased, because a Publish still running may hold the entry in its
    // snapshot.
    for (auto& entry : entries)
        if (entry->id == id) entry->removed = true;
    std::erase_if(entries, [id](const std::shared_ptr<Entry>& entry) { return entry->id == id; });
}

void AdImpressionFeed::Publish(const AdImpression& impression) {
    // Listeners may change `entries` during the loop; the copy keeps the iteration valid and the
    // entries alive.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries;
    for (const auto& entry : snapshot)
        if (!entry->removed && entry->listener) entry->listener(impression);
}

std::size_t AdImpressionFeed::ListenerCount() const { return entries.size(); }

} // namespace Platform::Analytics

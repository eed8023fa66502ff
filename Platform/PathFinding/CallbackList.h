#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Platform::PathFinding {

// Callbacks by id, told in the order they were added. Adding or removing while they are being told is safe:
// one added then is told next time, one removed then is not told.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        const int id = nextId++;
        callbacks.emplace(id, std::move(callback));
        return id;
    }
    void Remove(int id) { callbacks.erase(id); }
    bool empty() const { return callbacks.empty(); }

    void Invoke(Args... args) {
        std::vector<int> ids;
        ids.reserve(callbacks.size());
        for (const auto& entry : callbacks) ids.push_back(entry.first);
        for (int id : ids) {
            auto found = callbacks.find(id);
            if (found == callbacks.end()) continue;
            Callback call = found->second; // it may remove itself while it runs
            call(args...);
        }
    }

private:
    std::map<int, Callback> callbacks;
    int nextId = 1;
};

} // namespace Platform::PathFinding

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Platform {

// What a stand-in is told, kept to be looked at (by tests, by a report): the latest entries only. Once it holds
// twice its capacity it lets go of the older half, so that it keeps between `Capacity` and twice as many of the
// latest entries and a running game's record never grows without bound. It reads like the vector of the entries
// it keeps.
template <class T, std::size_t Capacity = 256>
class RecentRecord {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    void push_back(T value) {
        MakeRoom();
        entries.push_back(std::move(value));
    }
    template <class... Args>
    const T& emplace_back(Args&&... arguments) {
        MakeRoom();
        return entries.emplace_back(std::forward<Args>(arguments)...);
    }
    void clear() {
        entries.clear();
        letGo = 0;
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const T& operator[](std::size_t index) const { return entries[index]; }
    const T& front() const { return entries.front(); }
    const T& back() const { return entries.back(); }
    // Every entry recorded since the last clear, including those let go.
    std::size_t Total() const { return letGo + entries.size(); }

    const std::vector<T>& Entries() const { return entries; }
    operator const std::vector<T>&() const { return entries; }
    friend bool operator==(const RecentRecord& record, const std::vector<T>& expected) {
        return record.entries == expected;
    }

private:
    void MakeRoom() {
        if (entries.size() < 2 * Capacity) return;
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(Capacity));
        letGo += Capacity;
    }

    std::vector<T> entries;
    std::size_t letGo = 0;
};

} // namespace Platform

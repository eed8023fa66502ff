#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace Tamsel::Core::Game::Utils {

// The values of a map, in its order, whose entries a filter accepts, found one by one while the caller
// iterates (the filter runs then, not when the view is made). It walks the map itself, so the map must
// outlive the view and its iterators and stay unchanged meanwhile.
template <class Map>
class FilteredMapValues {
public:
    using Entry = typename Map::value_type;
    using Value = typename Map::mapped_type;
    // Empty: every entry.
    using Filter = std::function<bool(const Entry&)>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = const Value*;
        using reference = const Value&;

        iterator() = default;
        reference operator*() const { return at->second; }
        pointer operator->() const { return &at->second; }
        iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at == b.at; }

    private:
        friend class FilteredMapValues;
        iterator(typename Map::const_iterator at, typename Map::const_iterator end,
                 std::shared_ptr<const Filter> filter)
            : at(at), end(end), filter(std::move(filter)) {
            Skip();
        }
        void Skip() {
            while (at != end && filter && *filter && !(*filter)(*at)) ++at;
        }

        typename Map::const_iterator at{};
        typename Map::const_iterator end{};
        // Shared with the view, so that an iterator stays valid after its view is gone.
        std::shared_ptr<const Filter> filter;
    };

    FilteredMapValues(const Map& map, Filter filter)
        : map(&map), filter(std::make_shared<const Filter>(std::move(filter))) {}

    iterator begin() const { return iterator(map->begin(), map->end(), filter); }
    iterator end() const { return iterator(map->end(), map->end(), filter); }
    bool empty() const { return begin() == end(); }

private:
    const Map* map;
    std::shared_ptr<const Filter> filter;
};

} // namespace Tamsel::Core::Game::Utils

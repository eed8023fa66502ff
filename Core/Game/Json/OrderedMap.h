#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Tamsel::Json {

// A map that keeps its keys in the order of first insertion (game-data sheets keep the order of their rows,
// call parameters the order they were set in). Assigning to a key already held keeps its place; erasing
// and inserting again puts it last. Lookups are hashed; references to values stay valid until their entry
// is erased. The interface is the part of std::map that the code base uses, so either can stand in a record.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values) {
        for (const auto& v : values) insert_or_assign(v.first, v.second);
    }
    OrderedMap(const OrderedMap& other) : entries(other.entries) { Reindex(); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            entries = std::list<value_type>(other.entries); // built anew: the keys are const
            Reindex();
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_type size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator find(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? entries.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? entries.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index.contains(key); }
    size_type count(const K& key) const { return index.count(key); }

    V& at(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap&>(*this).at(key); }

    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = index.find(key); it != index.end()) return {it->second, false};
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        auto last = std::prev(entries.end());
        index.emplace(last->first, last); // not `key`: it may be a member of the value just moved in
        return {last, true};
    }

    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, inserted] = try_emplace(key, std::forward<M>(value));
        if (!inserted) it->second = std::forward<M>(value);
        return {it, inserted};
    }

    size_type erase(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) return 0;
        entries.erase(it->second);
        index.erase(it);
        return 1;
    }
    iterator erase(const_iterator position) {
        index.erase(position->first);
        return entries.erase(position);
    }

    void clear() {
        entries.clear();
        index.clear();
    }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    void Reindex() {
        index.clear();
        for (auto it = entries.begin(); it != entries.end(); ++it) index.emplace(it->first, it);
    }

    std::list<value_type> entries;
    std::unordered_map<K, iterator, Hash, Equal> index;
};

} // namespace Tamsel::Json

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tamsel {

// One element of a rule array: a plain value.
using RuleValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

// PLACEHOLDER for the rule modules' growable array type (the rule engine that the game server runs too):
// only what the JSON system needs of it, a sequence of plain values. The rule modules replace it with their
// own when they land.
class RuleArray {
public:
    RuleArray() = default;
    RuleArray(std::initializer_list<RuleValue> values) : items(values) {}
    explicit RuleArray(std::vector<RuleValue> values) : items(std::move(values)) {}

    void Add(RuleValue value) { items.push_back(std::move(value)); }
    std::size_t Count() const { return items.size(); }
    const RuleValue& operator[](std::size_t index) const { return items[index]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    friend bool operator==(const RuleArray&, const RuleArray&) = default;

private:
    std::vector<RuleValue> items;
};

} // namespace tamsel

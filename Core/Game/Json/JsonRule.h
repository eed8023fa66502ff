#pragma once

namespace Tamsel::Json {

// The rules a record may attach to one member (see JsonMembers.h). Combine them with |.
enum class Rule : unsigned {
    // Populating reads the text onto the object the member already holds, which keeps its identity
    // (the default).
    Reuse = 0,
    // Populating reads a new value and puts it in place of the held one.
    Replace = 1u << 0,
    // A null in the text leaves the member as it is (by default a null is stored).
    IgnoreNull = 1u << 1,
    // Writing leaves the member out while it is null (an empty optional or pointer), so that its key is
    // written only when it holds something.
    OmitNull = 1u << 2,
    // A number, or a list of numbers, below 0 is out of range (a price, a cost, a salary, a reward): the read
    // fails, as it does for a number that does not fit its type.
    NotNegative = 1u << 3,
};

constexpr Rule operator|(Rule a, Rule b) {
    return static_cast<Rule>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasRule(Rule rules, Rule rule) {
    return (static_cast<unsigned>(rules) & static_cast<unsigned>(rule)) != 0;
}

inline constexpr Rule Reuse = Rule::Reuse;
inline constexpr Rule Replace = Rule::Replace;
inline constexpr Rule IgnoreNull = Rule::IgnoreNull;
inline constexpr Rule OmitNull = Rule::OmitNull;
inline constexpr Rule NotNegative = Rule::NotNegative;

} // namespace Tamsel::Json

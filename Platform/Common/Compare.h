#pragma once

#include <concepts>

namespace Platform {

// The ordering of two values the way a comparable type states it: negative when `a` comes before `b`, zero
// when they are equal, positive after. A type with its own CompareTo is asked; any other is ordered by `<`
// (and then answers -1, 0 or 1).
template <class T>
int CompareValues(const T& a, const T& b) {
    if constexpr (requires {
                      { a.CompareTo(b) } -> std::convertible_to<int>;
                  }) {
        return a.CompareTo(b);
    } else {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
}

} // namespace Platform

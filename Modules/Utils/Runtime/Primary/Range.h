#pragma once

#include "Platform/Common/Compare.h"

#include <utility>

namespace Tamsel::Brovan::Utils {

// An inclusive range of comparable values.
template <class T>
class Range {
public:
    Range(T min, T max) : _min(std::move(min)), _max(std::move(max)) {}

    const T& Min() const { return _min; }
    const T& Max() const { return _max; }

    // Both ends are inside.
    bool ContainsValue(const T& value) const { return CompareTo(value) == 0; }

    // Negative below Min, 0 inside, 1 above Max.
    int CompareTo(const T& value) const {
        const int c = Platform::CompareValues(value, _min);
        if (c <= 0) return c;
        return Platform::CompareValues(value, _max) > 0 ? 1 : 0;
    }

private:
    T _min;
    T _max;
};

} // namespace Tamsel::Brovan::Utils

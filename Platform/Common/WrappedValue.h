#pragma once

#include <utility>

namespace Platform {

// Stand-in for the platform's protected values (an int, float, bool or text kept behind an accessor so that
// memory editors cannot find it). Only the holder is needed here: the JSON system writes and reads these as
// their plain text, and a few settings hold them.
template <class T>
class WrappedValue {
public:
    WrappedValue() = default;
    explicit WrappedValue(T value) : value(std::move(value)) {}

    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }

    friend bool operator==(const WrappedValue&, const WrappedValue&) = default;

private:
    T value{};
};

} // namespace Platform

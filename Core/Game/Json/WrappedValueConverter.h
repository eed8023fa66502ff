#pragma once

#include "Core/Game/Json/JsonCodec.h"
#include "Platform/Common/WrappedValue.h"

#include <string>

namespace Tamsel::Json {

// The platform's wrapped (protected) int, float, bool and text values, each as its text in a JSON string,
// in the invariant form whatever the device's language: 5 is "5", 0.5f is "0.5", true is "True". Reading
// takes that text, or the plain JSON value. The optional forms (std::optional of one) read null as none and
// a value as that value.
class WrappedValueConverter {
public:
    static void Write(const Platform::WrappedValue<int>& value, Writer& w);
    static void Write(const Platform::WrappedValue<float>& value, Writer& w);
    static void Write(const Platform::WrappedValue<bool>& value, Writer& w);
    static void Write(const Platform::WrappedValue<std::string>& value, Writer& w);
    static void Read(const Node& node, Platform::WrappedValue<int>& target, Reader& r);
    static void Read(const Node& node, Platform::WrappedValue<float>& target, Reader& r);
    static void Read(const Node& node, Platform::WrappedValue<bool>& target, Reader& r);
    static void Read(const Node& node, Platform::WrappedValue<std::string>& target, Reader& r);
};

template <>
struct Codec<Platform::WrappedValue<int>> : WrappedValueConverter {};
template <>
struct Codec<Platform::WrappedValue<float>> : WrappedValueConverter {};
template <>
struct Codec<Platform::WrappedValue<bool>> : WrappedValueConverter {};
template <>
struct Codec<Platform::WrappedValue<std::string>> : WrappedValueConverter {};

} // namespace Tamsel::Json

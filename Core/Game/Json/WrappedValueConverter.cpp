/*
 * Carries wrapped values to and from JSON by unwrapping them, handing the plain value to the
 * writer or the scalar readers, and wrapping the result again. Each Read sets its target only
 * after the plain read has returned.
 */
#include "Core/Game/Json/WrappedValueConverter.h"

#include <cmath>

namespace Tamsel::Json {

void WrappedValueConverter::Write(const Platform::WrappedValue<int>& value, Writer& w) {
    w.String(std::to_string(value.Value()));
}

void WrappedValueConverter::Write(const Platform::WrappedValue<float>& value, Writer& w) {
    // Infinity and NaN are reported to the writer before the ordinary string is written.
    if (!std::isfinite(value.Value())) w.NonFinite(Writer::FloatText(value.Value()));
    w.String(Writer::FloatText(value.Value()));
}

void WrappedValueConverter::Write(const Platform::WrappedValue<bool>& value, Writer& w) {
    // Spelled out with a capital, unlike the JSON literals true and false.
    w.String(value.Value() ? "True" : "False");
}

void WrappedValueConverter::Write(const Platform::WrappedValue<std::string>& value, Writer& w) {
    w.String(value.Value());
}

void WrappedValueConverter::Read(const Node& node, Platform::WrappedValue<int>& target, Reader& r) {
    // The codec fills a plain int by reference, which a wrapped value cannot offer directly.
    int value = 0;
    Codec<int>::Read(node, value, r);
    target.SetValue(value);
}

void WrappedValueConverter::Read(const Node& node, Platform::WrappedValue<float>& target, Reader& r) {
    target.SetValue(detail::ReadFloat(node, r));
}

void WrappedValueConverter::Read(const Node& node, Platform::WrappedValue<bool>& target, Reader& r) {
    target.SetValue(detail::ReadBool(node, r));
}

void WrappedValueConverter::Read(const Node& node, Platform::WrappedValue<std::string>& target, Reader& r) {
    target.SetValue(detail::ReadString(node, r));
}

} // namespace Tamsel::Json

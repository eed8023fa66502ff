/*
 * Converts builder colours to text and back by walking the enum's name table, with digits as the
 * second form in both directions.
 */
#include "Modules/Builders/Runtime/Primary/BuilderTypeConversionService.h"

#include <charconv>

namespace Tamsel::Brovan::Builders {

std::string BuilderTypeConversionService::ConvertToBuilderTypeString(int index) const {
    for (const auto& [type, name] : EnumFieldNames(eBrovanBuilderType{}))
        if (static_cast<int>(type) == index) return std::string(name);
    return std::to_string(index);
}

eBrovanBuilderType BuilderTypeConversionService::ConvertToBuilderType(const std::string& text) const {
    for (const auto& [type, name] : EnumFieldNames(eBrovanBuilderType{}))
        if (name == text) return type;
    int value = 0;
    const char* end = text.data() + text.size();
    // The parse must end exactly at the end of the text: "1x" stops early and falls through to
    // RED, as does an empty text.
    if (!text.empty() && std::from_chars(text.data(), end, value).ptr == end)
        return static_cast<eBrovanBuilderType>(value);
    return eBrovanBuilderType::RED;
}

} // namespace Tamsel::Brovan::Builders

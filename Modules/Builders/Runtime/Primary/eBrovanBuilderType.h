#pragma once

#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Builders {

// The colour of a builder team and of its figures.
enum class eBrovanBuilderType : std::int32_t { RED = 0, BLUE = 1, GREEN = 2, BROWN = 3 };

inline const Platform::Fields::EnumNames<eBrovanBuilderType>& EnumFieldNames(eBrovanBuilderType) {
    static const Platform::Fields::EnumNames<eBrovanBuilderType> names{
        {eBrovanBuilderType::RED, "RED"},
        {eBrovanBuilderType::BLUE, "BLUE"},
        {eBrovanBuilderType::GREEN, "GREEN"},
        {eBrovanBuilderType::BROWN, "BROWN"},
    };
    return names;
}

} // namespace Tamsel::Brovan::Builders

#pragma once

#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// How a client chooses among the offices that may take it.
enum class eSelectMethod : std::int32_t { Random = 0, First = 1, ShortestQueue = 2 };

inline const Platform::Fields::EnumNames<eSelectMethod>& EnumFieldNames(eSelectMethod) {
    static const Platform::Fields::EnumNames<eSelectMethod> names{{eSelectMethod::Random, "Random"},
                                                                  {eSelectMethod::First, "First"},
                                                                  {eSelectMethod::ShortestQueue, "ShortestQueue"}};
    return names;
}

} // namespace Tamsel::Brovan::Game::People

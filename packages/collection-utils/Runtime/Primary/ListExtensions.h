#pragma once

#include "Platform/Engine/Random.h"

namespace Tamsel::CollectionUtils {

// Random picks from lists.
class Extensions {
public:
    // An element at an index drawn from the engine's shared generator, each index equally likely; the
    // default value (nullptr, 0) for an empty list, without a draw.
    template <class List>
    static auto GetRandom(const List& list) -> typename List::value_type {
        const auto count = static_cast<int>(list.size());
        if (count <= 0) return typename List::value_type{};
        return list[static_cast<std::size_t>(Platform::Engine::Random::Shared().Range(0, count))];
    }
};

} // namespace Tamsel::CollectionUtils

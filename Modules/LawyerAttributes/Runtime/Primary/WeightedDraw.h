#pragma once

#include "Platform/Engine/Random.h"
#include "Platform/Engine/WeightedDraw.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tamsel::Brovan::LawyerAttributes {

// Index of a row drawn by its weight (Platform::Engine::DrawWeightedIndex); none when no row qualifies (an empty
// list or only zero weights).
template <class Row>
std::optional<std::size_t> DrawWeightedIndex(const std::vector<std::shared_ptr<Row>>& rows,
                                             Platform::Engine::Random& random) {
    return Platform::Engine::DrawWeightedIndex(
        rows, [](const std::shared_ptr<Row>& row) -> std::int64_t { return row->weight; }, random);
}

} // namespace Tamsel::Brovan::LawyerAttributes

/*
 * Finds the rank row for the current prestige and the row one level above it, taking the level
 * from the row's id. Nothing is cached, so each call follows the prestige as it stands.
 */
#include "Modules/Prestige/Runtime/Primary/PrestigeRankService.h"

#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Prestige/Runtime/Secondary/IPrestigeRankStaticModelProvider.h"
#include "Platform/DI/DiContainer.h"

#include <charconv>
#include <limits>
#include <string>

namespace Tamsel::Brovan::Prestige {

// Both services must be bound before this one is first resolved.
PrestigeRankService::PrestigeRankService(Platform::DI::DiContainer& container)
    : PrestigeRankService(container.Resolve<IPrestigeService>(),
                          container.Resolve<IPrestigeRankStaticModelProvider>()) {}

std::shared_ptr<PrestigeRankStaticModel> PrestigeRankService::GetCurrentPrestigeRankStaticModel() const {
    const std::int32_t current = prestige.CurrentPrestige();
    // Where ranges overlap, the earlier row wins; null rows are skipped.
    for (const auto& [id, row] : rows.GetAllPrestigeRankStaticModel())
        if (row && row->Contains(current)) return row;
    return nullptr;
}

std::shared_ptr<PrestigeRankStaticModel> PrestigeRankService::GetNextPrestigeRankStaticModel() const {
    const auto current = GetCurrentPrestigeRankStaticModel();
    if (!current) return nullptr;
    const std::optional<std::int32_t> level = GetCurrentLevel(*current);
    // At the largest int, adding 1 would overflow, so there is no next level.
    if (!level || *level == std::numeric_limits<std::int32_t>::max()) return nullptr;
    // For "GOLD_2" the name is "GOLD" and the row looked up is "GOLD_3".
    const std::string name = current->id.substr(0, current->id.find('_'));
    return rows.GetPrestigeRankStaticModel(name + "_" + std::to_string(*level + 1));
}

// The number must fill everything after the last underscore: "GOLD_2" gives 2, while "GOLD",
// "GOLD_", "GOLD_2x" and a number too large for 32 bits give none.
std::optional<std::int32_t> PrestigeRankService::GetCurrentLevel(const PrestigeRankStaticModel& row) {
    const std::size_t separator = row.id.rfind('_');
    if (separator == std::string::npos) return std::nullopt;
    const char* first = row.id.data() + separator + 1;
    const char* last = row.id.data() + row.id.size();
    std::int32_t level = 0;
    const auto [end, error] = std::from_chars(first, last, level);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return level;
}

} // namespace Tamsel::Brovan::Prestige

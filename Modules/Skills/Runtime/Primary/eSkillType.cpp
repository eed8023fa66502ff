/*
 * Turns skill kinds into names and back, using the enum's number as the index into one table.
 */
#include "Modules/Skills/Runtime/Primary/eSkillType.h"

#include <array>

namespace Tamsel::Brovan::Skills {

namespace {

// The order must follow the enum's numbers: RARE_DRAFT is 9 and stands at index 9. A new member
// needs its name at its own number.
constexpr std::array<const char*, 13> Names = {
    "IMMEDIATE_PROCEDURE",
    "SPAWN_CLIENTS",
    "DOCUMENTS_EXPRESS",
    "PROCEDURE_REWARD_MULTIPLIER",
    "PROCEDURES_WITHOUT_REQUISITES",
    "PROCESS_ENTIRE_OFFICE",
    "DELIVERY_WORKER_CAPACITY",
    "GENERATE_DOCUMENTS",
    "NO_EMPLOYEES_EXPENSES",
    "RARE_DRAFT",
    "FASTER_DELIVERY_WORKERS",
    "FASTER_GENERATOR",
    "REUSE_OFFICE_DOCUMENTS",
};

} // namespace

std::string ToString(eSkillType type) {
    // A negative value wraps to a huge index, so it also ends up printed as a number.
    const auto index = static_cast<std::size_t>(type);
    if (index < Names.size()) return Names[index];
    return std::to_string(static_cast<int>(type));
}

std::optional<eSkillType> ParseSkillType(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (name == Names[i]) return static_cast<eSkillType>(i);
    return std::nullopt;
}

std::vector<std::string> AllSkillTypeNames() { return {Names.begin(), Names.end()}; }

} // namespace Tamsel::Brovan::Skills

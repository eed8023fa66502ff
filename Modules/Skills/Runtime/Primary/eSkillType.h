#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Skills {

// The skill kinds, matched against a skill row's type by member name.
enum class eSkillType {
    IMMEDIATE_PROCEDURE = 0,
    SPAWN_CLIENTS = 1,
    DOCUMENTS_EXPRESS = 2,
    PROCEDURE_REWARD_MULTIPLIER = 3,
    PROCEDURES_WITHOUT_REQUISITES = 4,
    PROCESS_ENTIRE_OFFICE = 5,
    DELIVERY_WORKER_CAPACITY = 6,
    GENERATE_DOCUMENTS = 7,
    NO_EMPLOYEES_EXPENSES = 8,
    RARE_DRAFT = 9,
    FASTER_DELIVERY_WORKERS = 10,
    FASTER_GENERATOR = 11,
    REUSE_OFFICE_DOCUMENTS = 12,
};

// The member's name; a value that is no member prints as its number.
std::string ToString(eSkillType type);
// The member of exactly that name; none for any other text.
std::optional<eSkillType> ParseSkillType(std::string_view name);
// Every member's name, in order.
std::vector<std::string> AllSkillTypeNames();

} // namespace Tamsel::Brovan::Skills

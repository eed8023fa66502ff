#pragma once

#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills {

// The names of the skill types.
class ISkillTypesProvider {
public:
    virtual ~ISkillTypesProvider() = default;
    virtual std::vector<std::string> GetAllSkillTypes() const = 0;
};

} // namespace Tamsel::Brovan::Skills

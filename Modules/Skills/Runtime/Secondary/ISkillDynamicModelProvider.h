#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills {

struct SkillDynamicModel;

// The player's skills as the server last sent them.
class ISkillDynamicModelProvider {
public:
    virtual ~ISkillDynamicModelProvider() = default;
    // A new list, in the order of the server's map.
    virtual std::vector<std::shared_ptr<const SkillDynamicModel>> GetAllSkillDynamicModels() const = 0;
    virtual std::shared_ptr<const SkillDynamicModel> Find(const std::string& skillId) const = 0;
};

} // namespace Tamsel::Brovan::Skills

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills {

struct SkillStaticModel;

// The skill rows of the game data.
class ISkillStaticModelProvider {
public:
    virtual ~ISkillStaticModelProvider() = default;
    virtual std::shared_ptr<const SkillStaticModel> Find(const std::string& skillId) const = 0;
    // A new list, in sheet order.
    virtual std::vector<std::shared_ptr<const SkillStaticModel>> GetAllStaticModels() const = 0;
};

} // namespace Tamsel::Brovan::Skills

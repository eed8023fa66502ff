#pragma once

#include "Modules/Skills/Runtime/Primary/SkillsSystemPersistentModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills {

class SkillController;
struct SkillDynamicModel;

// The skills the player activates for energy, one controller per skill row.
class ISkillsSystem {
public:
    using Filter = std::function<bool(const SkillController&)>;

    virtual ~ISkillsSystem() = default;
    // Creates a skill controller per skill row.
    virtual void Initialize() = 0;
    // Empties the registry.
    virtual void Dispose() = 0;
    // Ticks every skill.
    virtual void Tick(float deltaTime) = 0;
    // Refreshes each skill from the player's server data.
    virtual void RefreshAllSkills() = 0;
    // The skill of that data's row takes it; logged when no skill has that row.
    virtual void RefreshSkill(std::shared_ptr<const SkillDynamicModel> dynamicModel) = 0;
    // The same with the player's data of that id; logged when there is none.
    virtual void RefreshSkill(const std::string& dynamicId) = 0;
    virtual SkillsSystemPersistentModel GeneratePersistentData() const = 0;
    // Nothing when there is no record.
    virtual void LoadPersistentData(const SkillsSystemPersistentModel* persistentModel) = 0;
    virtual SkillController* Find(const std::string& skillId) const = 0;
    // In registry order.
    virtual std::vector<SkillController*> Find(const Filter& filter) const = 0;
    virtual SkillController* FindFirst(const Filter& filter) const = 0;
};

} // namespace Tamsel::Brovan::Skills

/*
 * Declares a registry that takes rows in through Initialize, server data through the refreshes and
 * cooldowns through LoadPersistentData, and gives skills out through the Find calls. It owns the
 * controllers and lends out plain pointers to them, so callers must not delete them or hold them
 * past Dispose. A miss comes back as null or as an empty list.
 */
#pragma once

#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"

#include <memory>
#include <utility>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Skills {

class ISkillControllerFactory;
class ISkillDynamicModelProvider;
class ISkillStaticModelProvider;

// The registry of skills in the order of the rows, refreshed from the player's server data.
class SkillsSystem : public ISkillsSystem {
public:
    SkillsSystem(ISkillControllerFactory& factory, const ISkillStaticModelProvider& staticModels,
                 const ISkillDynamicModelProvider& dynamicModels);
    explicit SkillsSystem(Platform::DI::DiContainer& container);
    ~SkillsSystem() override;

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void RefreshAllSkills() override;
    void RefreshSkill(std::shared_ptr<const SkillDynamicModel> dynamicModel) override;
    void RefreshSkill(const std::string& dynamicId) override;
    SkillsSystemPersistentModel GeneratePersistentData() const override;
    void LoadPersistentData(const SkillsSystemPersistentModel* persistentModel) override;
    SkillController* Find(const std::string& skillId) const override;
    std::vector<SkillController*> Find(const Filter& filter) const override;
    SkillController* FindFirst(const Filter& filter) const override;

private:
    // These three are references and not owned, so the objects behind them must outlive the
    // system.
    ISkillControllerFactory& factory;
    const ISkillStaticModelProvider& staticModels;
    const ISkillDynamicModelProvider& dynamicModels;
    // Row id -> its skill, in row order.
    std::vector<std::pair<std::string, std::unique_ptr<SkillController>>> skills;
};

} // namespace Tamsel::Brovan::Skills

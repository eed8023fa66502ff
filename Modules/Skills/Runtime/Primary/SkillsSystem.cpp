/*
 * Builds one controller per usable static row, then passes frame ticks, server data and saved
 * cooldowns on to those controllers by row id. Initialize has to run before a refresh or a load,
 * because both look skills up in the list it fills. That list owns the controllers, so the raw
 * pointers the lookups return end with Dispose or the next Initialize.
 */
#include "Modules/Skills/Runtime/Primary/SkillsSystem.h"

#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Skills/Runtime/Secondary/ISkillControllerFactory.h"
#include "Modules/Skills/Runtime/Secondary/ISkillDynamicModelProvider.h"
#include "Modules/Skills/Runtime/Secondary/ISkillStaticModelProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Skills {

SkillsSystem::SkillsSystem(ISkillControllerFactory& factory, const ISkillStaticModelProvider& staticModels,
                           const ISkillDynamicModelProvider& dynamicModels)
    : factory(factory), staticModels(staticModels), dynamicModels(dynamicModels) {}

SkillsSystem::SkillsSystem(Platform::DI::DiContainer& container)
    : SkillsSystem(container.Resolve<ISkillControllerFactory>(), container.Resolve<ISkillStaticModelProvider>(),
                   container.Resolve<ISkillDynamicModelProvider>()) {}

// Defined here, where SkillController is a complete type, as unique_ptr needs that to delete one.
SkillsSystem::~SkillsSystem() = default;

void SkillsSystem::Initialize() {
    skills.clear();
    for (const auto& row : staticModels.GetAllStaticModels()) {
        if (!row) continue;
        auto controller = factory.Create(row);
        if (!controller) {
            Platform::Engine::Log::Error("#Skills# No skill controller of kind " + row->controllerType + " for skill " +
                                         row->id);
            continue;
        }
        // A repeated row id replaces the skill made before it, in its place.
        if (auto* kept = Find(row->id)) {
            // Find returns the controller and not its slot, so the slot is found again by pointer.
            // Rows A, B, A leave two skills with A still first, now built from the third row.
            for (auto& [id, skill] : skills)
                if (skill.get() == kept) skill = std::move(controller);
            continue;
        }
        skills.emplace_back(row->id, std::move(controller));
    }
}

void SkillsSystem::Dispose() { skills.clear(); }

void SkillsSystem::Tick(float deltaTime) {
    for (auto& [id, skill] : skills) skill->Tick(deltaTime);
}

void SkillsSystem::RefreshAllSkills() {
    for (const auto& dynamicModel : dynamicModels.GetAllSkillDynamicModels())
        if (dynamicModel) RefreshSkill(dynamicModel);
}

void SkillsSystem::RefreshSkill(std::shared_ptr<const SkillDynamicModel> dynamicModel) {
    if (!dynamicModel) return;
    // The id is looked up before the pointer is moved into the skill; on a miss nothing has been
    // moved, so the message below can still read it.
    if (SkillController* skill = Find(dynamicModel->templateId)) {
        skill->Refresh(std::move(dynamicModel));
        return;
    }
    Platform::Engine::Log::Error("#Skills# SkillController not found for ID " + dynamicModel->templateId +
                                 " with static id " + dynamicModel->templateId);
}

void SkillsSystem::RefreshSkill(const std::string& dynamicId) {
    // Reads the provider's current data for this one id, and leaves the other skills as they are.
    if (auto dynamicModel = dynamicModels.Find(dynamicId)) {
        RefreshSkill(std::move(dynamicModel));
        return;
    }
    Platform::Engine::Log::Error("#Skills# SkillDynamicModel with ID " + dynamicId + " not found in dynamic data");
}

SkillsSystemPersistentModel SkillsSystem::GeneratePersistentData() const {
    SkillsSystemPersistentModel record;
    for (const auto& [id, skill] : skills) record.skills.push_back(skill->GeneratePersistentData());
    return record;
}

// A null record changes nothing. Saved ids with no skill are skipped without a log entry, unlike
// in a refresh, and skills the record does not name keep their state.
void SkillsSystem::LoadPersistentData(const SkillsSystemPersistentModel* persistentModel) {
    if (!persistentModel) return;
    for (const SkillPersistentModel& saved : persistentModel->skills)
        if (SkillController* skill = Find(saved.skillId)) skill->LoadPersistentData(saved);
}

SkillController* SkillsSystem::Find(const std::string& skillId) const {
    for (const auto& [id, skill] : skills)
        if (id == skillId) return skill.get();
    return nullptr;
}

std::vector<SkillController*> SkillsSystem::Find(const Filter& filter) const {
    std::vector<SkillController*> found;
    for (const auto& [id, skill] : skills)
        if (filter(*skill)) found.push_back(skill.get());
    return found;
}

SkillController* SkillsSystem::FindFirst(const Filter& filter) const {
    for (const auto& [id, skill] : skills)
        if (filter(*skill)) return skill.get();
    return nullptr;
}

} // namespace Tamsel::Brovan::Skills

#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer on the game's UI, after the UI installer has laid out the menus and before the main menu's:
// the activate-skills and skills inventory menus found in the menus container, their controllers (as the UI
// system's "ActivateSkillsMenu" and "InventorySkillsMenu", the inventory's also as the main menu's), and the
// skills' menus port over them; each gives way to a binding made before it.
class SkillMenusInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<SkillMenusInstaller>& f) {
        f("uiSystem", &SkillMenusInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

void RegisterSkillMenusComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI

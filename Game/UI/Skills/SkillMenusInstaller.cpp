/*
 * Binds the two skill menus found under the UI's menus container, with their controllers, and
 * registers the component types of the skill UI. Each menu is handled on its own, so a scene with
 * just one of them still gets that one. Without a menus container nothing is bound.
 */
#include "Game/UI/Skills/SkillMenusInstaller.h"

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/Skills/SkillMenusControllers.h"
#include "Game/UI/Skills/SkillsMenus.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void SkillMenusInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* menus = ui ? ui->_menusContainer.Get() : nullptr;
    if (!menus) {
        Platform::Engine::Log::Error("#UI# The UI system has no menus container; the skills menus stay stood in", this);
        return;
    }
    if (!c.HasBinding<ActivateSkillsMenu>() &&
        BrovanUIInstaller::BindMenu<ActivateSkillsMenu, ActivateSkillsMenuController>(c, menus->gameObject())) {
        c.Bind<IMenuController>().WithId("ActivateSkillsMenu").To<ActivateSkillsMenuController>().FromResolve();
        // The port is bound only together with the activate menu, and not over an earlier binding.
        if (!c.HasBinding<Skills::ISkillsMenus>()) c.Bind<Skills::ISkillsMenus>().To<SkillsMenus>().AsSingle();
    } else if (!c.HasBinding<ActivateSkillsMenu>()) {
        Platform::Engine::Log::Warning("#UI# The scene lacks the activate-skills menu; the skills buttons open none");
    }
    if (!c.HasBinding<InventorySkillsMenu>() &&
        BrovanUIInstaller::BindMenu<InventorySkillsMenu, InventorySkillsMenuController, ISkillsInventoryMenuController>(
            c, menus->gameObject()))
        c.Bind<IMenuController>().WithId("InventorySkillsMenu").To<InventorySkillsMenuController>().FromResolve();
    else if (!c.HasBinding<InventorySkillsMenu>())
        Platform::Engine::Log::Warning("#UI# The scene lacks the skills inventory; it stays a placeholder");
}

// These strings are the type names that scene data uses for the components, so a renamed one no
// longer matches its scenes.
void RegisterSkillMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ActivateSkillsMenu>("ActivateSkillsMenu");
    registry.Register<InventorySkillsMenu>("InventorySkillsMenu");
    registry.Register<ActivateSkillWidget>("ActivateSkillWidget");
    registry.Register<Skills::SkillWidget>("SkillWidget");
    registry.Register<SkillMenusInstaller>("SkillMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

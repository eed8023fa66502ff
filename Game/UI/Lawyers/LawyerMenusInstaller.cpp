/*
 * Finds the lawyer menus and popups under the UI's menus container, binds them with their
 * controllers into the DI container, and registers their component types by name. The draft menu
 * is the gate: without it nothing here is bound, while each popup and the gacha menu may be absent
 * on its own. The scene's own instances are bound, so the container hands out those and not new
 * ones.
 */
#include "Game/UI/Lawyers/LawyerMenusInstaller.h"

#include "Game/UI/Lawyers/LawyerDraftMenu.h"
#include "Game/UI/Lawyers/LawyerDraftMenuController.h"
#include "Game/UI/Lawyers/LawyerGachaMenu.h"
#include "Game/UI/Lawyers/LawyerMenus.h"
#include "Game/UI/Lawyers/LawyerPopups.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void LawyerMenusInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* menus = ui ? ui->_menusContainer.Get() : nullptr;
    LawyerDraftMenu* draft = menus ? menus->gameObject().GetComponentInChildren<LawyerDraftMenu>(true) : nullptr;
    if (!draft) {
        Platform::Engine::Log::Error("#UI# The menus container has no lawyer draft; the lawyers button opens none",
                                     this);
        return;
    }
    // The draft's own binding, made further down, marks an earlier install, so running this again
    // on the same container binds nothing twice.
    if (c.HasBinding<LawyerDraftMenu>()) return;
    // The popups and the spin's menu first: the draft's cards and the lawyers' events reach them.
    Platform::Engine::SceneObject& all = menus->gameObject();
    if (auto* popup = all.GetComponentInChildren<AttributeDetailPopup>(true)) {
        c.Bind<AttributeDetailPopup>().FromInstance(*popup);
        c.Bind<AttributeDetailPopupController>().AsSingle();
        // FromResolve makes the id lead to the single controller bound just above, so a lookup by
        // id and one by type reach the same object.
        c.Bind<IMenuController>().WithId("AttributeDetailPopup").To<AttributeDetailPopupController>().FromResolve();
    }
    if (auto* popup = all.GetComponentInChildren<LawyerInfoPopup>(true)) {
        c.Bind<LawyerInfoPopup>().FromInstance(*popup);
        c.Bind<LawyerInfoPopupController>().AsSingle();
        c.Bind<IMenuController>().WithId("LawyerInfoPopup").To<LawyerInfoPopupController>().FromResolve();
    }
    if (auto* gacha = all.GetComponentInChildren<LawyerGachaMenu>(true)) {
        c.Bind<LawyerGachaMenu>().FromInstance(*gacha);
        c.Bind<LawyerGachaMenuController>().AsSingle();
        c.Bind<IMenuController>().WithId("LawyerGachaMenu").To<LawyerGachaMenuController>().FromResolve();
        // In place of the spins' stand-in.
        if (!c.HasBinding<Gacha::ILawyerGachaMenuController>())
            c.Bind<Gacha::ILawyerGachaMenuController>().To<LawyerGachaMenuController>().FromResolve();
    }
    c.Bind<LawyerDraftMenu>().FromInstance(*draft);
    c.Bind<LawyerDraftMenuController>().AsSingle();
    c.Bind<IMenuController>().WithId("LawyerDraftMenu").To<LawyerDraftMenuController>().FromResolve();
    // An interface bound earlier keeps its binding; this one is added only if there is none.
    if (!c.HasBinding<ILawyerDraftMenuController>())
        c.Bind<ILawyerDraftMenuController>().To<LawyerDraftMenuController>().FromResolve();
    // Constructing LawyerMenus looks up the draft and info popup controllers once, so their
    // bindings have to exist before it is first resolved.
    if (!c.HasBinding<Lawyers::ILawyersMenus>()) c.Bind<Lawyers::ILawyersMenus>().To<LawyerMenus>().AsSingle();
}

// Each key is a plain string apart from the C++ type, so renaming a class does not rename its key.
void RegisterLawyerMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<LawyerDraftMenu>("LawyerDraftMenu");
    registry.Register<LawyerDraftHireSubMenu>("LawyerDraftHireSubMenu");
    registry.Register<LawyerDraftStaffSubMenu>("LawyerDraftStaffSubMenu");
    registry.Register<LawyerDetailInfoWidget>("LawyerDetailInfoWidget");
    registry.Register<LawyerDetailStaffWidget>("LawyerDetailStaffWidget");
    registry.Register<LawyerAttributeWidget>("LawyerAttributeWidget");
    registry.Register<LawyerInfoPopup>("LawyerInfoPopup");
    registry.Register<AttributeDetailPopup>("AttributeDetailPopup");
    registry.Register<LawyerGachaMenu>("LawyerGachaMenu");
    registry.Register<LawyerMenusInstaller>("LawyerMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

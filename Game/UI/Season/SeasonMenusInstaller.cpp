/*
 * Connects the season menus that the scene contains to their controllers, and registers the
 * component types that the scene data may name. InstallSeasonMenus looks under the UI system's
 * menus container, binds each menu that it finds and then adds a named binding for its controller.
 * The season's own port is bound only when both the special-case and the prize menu were found,
 * while each offer menu stands or falls alone. A missing menu is logged as a warning and doesn't
 * stop the rest.
 */
#include "Game/UI/Season/SeasonMenusInstaller.h"

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Season/SeasonMenus.h"
#include "Game/UI/Season/SeasonOfferMenus.h"
#include "Game/UI/Season/SeasonPrizeMenu.h"
#include "Game/UI/Season/SpecialCaseMenu.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

// Adds a second way to reach a controller, as IMenuController under a name. FromResolve forwards
// to the binding that BindMenu has already made instead of setting up a separate controller, so
// call this only after BindMenu has returned true.
template <class Controller>
void BindNamed(Platform::DI::DiContainer& c, const char* name) {
    c.Bind<IMenuController>().WithId(name).To<Controller>().FromResolve();
}

} // namespace

void InstallSeasonMenus(Platform::DI::DiContainer& c) {
    auto* ui = c.TryResolve<BrovanUISystem>();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    // Without the UI system or its container there is nowhere to look for menus, so nothing is
    // bound and no warning is logged.
    if (!container) return;
    Platform::Engine::SceneObject& menus = container->gameObject();
    const bool specialCase = BrovanUIInstaller::BindMenu<SpecialCaseMenu, SpecialCaseMenuController>(c, menus);
    if (specialCase)
        BindNamed<SpecialCaseMenuController>(c, BrovanUISystem::SPECIAL_CASE_MENU_CONTROLLER);
    else
        Platform::Engine::Log::Warning("#UI# The scene lacks the special-case menu");
    // Both results are kept because the season's port below needs the two menus together; with
    // only one of them found, that menu still gets its controller and name.
    const bool prizes = BrovanUIInstaller::BindMenu<SeasonPrizeMenu, SeasonPrizeMenuController>(c, menus);
    if (prizes)
        BindNamed<SeasonPrizeMenuController>(c, BrovanUISystem::SEASON_PRIZE_MENU_CONTROLLER);
    else
        Platform::Engine::Log::Warning("#UI# The scene lacks the season prize menu");
    // The season asks its menus of these; bound before the season's services, whose stand-in gives way.
    if (specialCase && prizes && !c.HasBinding<Season::ISeasonMenus>())
        c.Bind<Season::ISeasonMenus>().To<SeasonMenus>().AsSingle();
    // The third type binds the controller as the offer port too. The season's port doesn't depend
    // on this result, since SeasonMenus reaches the offer menus through the UI system.
    if (BrovanUIInstaller::BindMenu<SeasonOfferMenu, SeasonOfferMenuController, ISeasonOfferMenuController>(c, menus))
        BindNamed<SeasonOfferMenuController>(c, BrovanUISystem::SEASON_OFFER_MENU_CONTROLLER);
    else
        Platform::Engine::Log::Warning("#UI# The scene lacks the season offer menu; it stays stood in");
    if (BrovanUIInstaller::BindMenu<PostSeasonOfferMenu, PostSeasonOfferMenuController, IPostSeasonOfferMenuController>(
            c, menus))
        BindNamed<PostSeasonOfferMenuController>(c, BrovanUISystem::POST_SEASON_OFFER_MENU_CONTROLLER);
    else
        Platform::Engine::Log::Warning("#UI# The scene lacks the post-season offer menu; it stays stood in");
}

// Each string is the key under which a component type is known to the registry, so renaming a
// class must not change its string unless the scene data changes with it. A new menu, widget or
// prize content needs its own line here. The installer is listed as well, because it is itself a
// component of the scene.
void RegisterSeasonMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<SeasonOfferMenu>("SeasonOfferMenu");
    registry.Register<PostSeasonOfferMenu>("PostSeasonOfferMenu");
    registry.Register<ShopSeasonOfferWidget>("ShopSeasonOfferWidget");
    registry.Register<ShopPostSeasonOfferWidget>("ShopPostSeasonOfferWidget");
    registry.Register<SpecialCaseMenu>("SpecialCaseMenu");
    registry.Register<SpecialCaseSeasonSubMenu>("SpecialCaseSeasonSubMenu");
    registry.Register<SpecialCaseNotesSubMenu>("SpecialCaseNotesSubMenu");
    registry.Register<SeasonPassStepWidget>("SeasonPassStepWidget");
    registry.Register<SeasonPointsWidget>("SeasonPointsWidget");
    registry.Register<SpecialCaseSummaryWidget>("SpecialCaseSummaryWidget");
    registry.Register<CaseElementNoteWidget>("CaseElementNoteWidget");
    registry.Register<SeasonPrizeMenu>("SeasonPrizeMenu");
    registry.Register<SeasonPrizeMenuCommonContent>("SeasonPrizeMenuCommonContent");
    registry.Register<SeasonPrizeMenuClueContent>("SeasonPrizeMenuClueContent");
    registry.Register<SeasonPrizeMenuCoinsContent>("SeasonPrizeMenuCoinsContent");
    registry.Register<SeasonPrizeMenuMoneyContent>("SeasonPrizeMenuMoneyContent");
    registry.Register<SeasonPrizeMenuEnergyContent>("SeasonPrizeMenuEnergyContent");
    registry.Register<SeasonPrizeMenuSkillContent>("SeasonPrizeMenuSkillContent");
    registry.Register<SeasonMenusInstaller>("SeasonMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Fills the container with what a trial needs, in one call. Camera, header and menus step aside
 * for bindings the game has already made, so a game with its own ports has to bind them before
 * this runs. The services the trial module talks to are bound without such a check.
 */
#include "Game/Trial/TrialGameInstaller.h"

#include "Game/Cases/BrovanCaseController.h"
#include "Game/Trial/Fsm/TrialFsmActions.h"
#include "Game/Trial/Ports/ITrialHeader.h"
#include "Game/Trial/Ports/LocalTrialCamera.h"
#include "Game/Trial/Ports/LocalTrialMenus.h"
#include "Game/Trial/TrialDialogService.h"
#include "Game/Trial/TrialEventListener.h"
#include "Game/Trial/TrialMainUIService.h"
#include "Game/Trial/TrialPlayerUIService.h"
#include "Game/Trial/TrialTheatreCharactersProvider.h"
#include "Game/Trial/TrialTheatreService.h"
#include "Game/UI/Dialog/DialogActions.h"
#include "Game/UI/Dialog/DialogService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Trial {

void TrialGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    UI::Dialog::RegisterDialogActions();
    RegisterTrialFsmActions();
    // The check looks at ITrialCamera alone but guards both interfaces: a game that binds its own
    // ITrialCamera gets no ICourtCamera from here and has to bind that as well.
    if (!c.HasBinding<ITrialCamera>())
        c.Bind<ITrialCamera, Brovan::Trial::ICourtCamera>().To<LocalTrialCamera>().AsSingle();
    Platform::DI::StandIn<ITrialHeader, LocalTrialHeader>(c);
    Platform::DI::StandIn<ITrialMenus, LocalTrialMenus>(c);
    Platform::DI::StandIn<UI::Dialog::IDialogService, UI::Dialog::DialogService>(c);
    c.Bind<Brovan::Trial::ITrialEventListener>().To<TrialEventListener>().AsSingle();
    c.Bind<Brovan::Trial::ITrialMainUIService>().To<TrialMainUIService>().AsSingle();
    c.Bind<Brovan::Trial::ITrialPlayerUIService>().To<TrialPlayerUIService>().AsSingle();
    c.Bind<Brovan::Trial::ITrialDialogService>().To<TrialDialogService>().AsSingle();
    // Bound under its own type too, so code that holds the container can reach
    // SetCharactersProvider and ZoomOn on the same single instance.
    c.Bind<Brovan::Trial::ITrialTheatreService, TrialTheatreService>().To<TrialTheatreService>().AsSingle();
    c.Bind<TrialTheatreCharactersProvider::Factory>().AsSingle().FromMethod([](Platform::DI::DiContainer& container) {
        // Resolved once, when the factory is made, and kept as a plain pointer: the zones system
        // has to outlive the factory and the providers it makes.
        Tamsel::Zones::IZonesSystem* zones = &container.Resolve<Tamsel::Zones::IZonesSystem>();
        return std::make_unique<TrialTheatreCharactersProvider::Factory>(
            [zones](
                Cases::BrovanCaseController& trialCase,
                Brovan::People::BrovanPeopleController* person) -> std::unique_ptr<ITrialTheatreCharactersProvider> {
                // The caller owns the new provider, which has no judge, prosecutor or partner
                // until Initialize runs; TrialTheatreService::SetCharactersProvider does that.
                return std::make_unique<TrialTheatreCharactersProvider>(*zones, trialCase, person);
            });
    });
}

} // namespace Tamsel::Brovan::Game::Trial

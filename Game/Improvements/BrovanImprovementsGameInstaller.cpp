/*
 * Binds what the improvements need from the game: the applicator, the cost bonus, the static rows,
 * the menus and the maker of zone sub-controllers. StandIn leaves an earlier binding in place, so
 * a replacement has to be bound before InstallBindings runs. The UI adapter and the format
 * provider are bound outright. The bound factory wires each sub-controller from the container it
 * was given.
 */
#include "Game/Improvements/BrovanImprovementsGameInstaller.h"

#include "Game/Improvements/BrovanImprovementApplicatorService.h"
#include "Game/Improvements/BrovanImprovementBonusProvider.h"
#include "Game/Improvements/BrovanImprovementStaticModelsService.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/Ports/DefaultImprovementsMenus.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Improvements/UIImprovementsFormatProvider.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Improvements {

namespace {

// Gives each zone with tiers its improvements over the game's services.
class BrovanZoneImprovementSubControllerFactory : public Brovan::Zones::IZoneImprovementSubControllerFactory {
public:
    explicit BrovanZoneImprovementSubControllerFactory(Platform::DI::DiContainer& container) : container(&container) {}
    std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> Create(
        Brovan::Zones::BrovanZoneController& zone) override {
        // A new sub-controller on each call, owned by the caller; it keeps a reference to the
        // zone, so it must not outlive the zone.
        return std::make_unique<BrovanZoneImprovementSubController>(zone, *container);
    }

private:
    // Not owned; it is read again at every Create, so the container has to outlive the factory.
    Platform::DI::DiContainer* container;
};

} // namespace

void BrovanImprovementsGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    using namespace Brovan::Improvements;
    // Each gives way to a binding made before it (a test's rows).
    Platform::DI::StandIn<IImprovementApplicatorService, BrovanImprovementApplicatorService>(c);
    Platform::DI::StandIn<IImprovementBonusProvider, BrovanImprovementBonusProvider>(c);
    Platform::DI::StandIn<IImprovementStaticModelsService, BrovanImprovementStaticModelsService>(c);
    c.Bind<UIImprovementsAdapter>().AsSingle();
    c.Bind<UIImprovementsFormatProvider>().AsSingle();
    Platform::DI::StandIn<IImprovementsMenus, DefaultImprovementsMenus>(c);
    Platform::DI::StandIn<Brovan::Zones::IZoneImprovementSubControllerFactory,
                          BrovanZoneImprovementSubControllerFactory>(c);
}

} // namespace Tamsel::Brovan::Game::Improvements

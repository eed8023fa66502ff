/*
 * Produces the game's save root, either filled from the running systems or new. Filling writes
 * into the root obtained from the save service: version and timestamp are set, then each system's
 * port supplies its own part. Inject has to run before that, since the container it keeps leads to
 * the save service, the ports and the clock. A new root needs none of them.
 */
#include "Game/Save/BrovanPersistentModelGeneratorService.h"

#include "Core/Game/Server/ServerTimeController.h"
#include "Game/Save/Ports/ICitySystemPersistentService.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game {

// Only the address is kept, so the container must outlive this service.
void BrovanPersistentModelGeneratorService::Inject(Platform::DI::DiContainer& c) { container = &c; }

std::shared_ptr<BrovanGamePersistentModel> BrovanPersistentModelGeneratorService::GeneratePersistentModel() {
    auto& saveService = container->Resolve<Save::ISaveService>();
    std::shared_ptr<BrovanGamePersistentModel> root = saveService.GetPersistentModel<BrovanGamePersistentModel>();
    if (!root) {
        Platform::Engine::Log::Error("#Save# The save service holds no game save root to fill.");
        return nullptr;
    }
    // Resolved when first needed and then kept for later saves.
    if (!ports) ports = BrovanPersistentPorts::Resolve(*container);
    const BrovanPersistentPorts& p = *ports;
    root->version = PERSISTENT_VERSION;
    root->timestamp = container->Resolve<Core::ServerTimeController>().GetServerTimestamp();
    root->statistics = p.statistics->GeneratePersistentData();
    root->cityLevel = p.city->GeneratePersistentData();
    // Zones and currencies are plain maps in the root, so a port without data leaves an empty map,
    // where the optional records can be left null.
    root->zones = p.zones->GeneratePersistentData().value_or(BrovanZonesPersistentData{});
    root->currencies = p.currencies->GeneratePersistentData().value_or(CurrenciesPersistentData{});
    root->flags = p.flags->GeneratePersistentData();
    root->videoProfits = p.videoProfits->GeneratePersistentData();
    root->managers = p.managers->GeneratePersistentData();
    root->tutorials = p.tutorials->GeneratePersistentData();
    root->employees = p.employees->GeneratePersistentData();
    root->clients = p.clients->GeneratePersistentData();
    root->investigations = p.investigations->GeneratePersistentData();
    root->lawyers = p.lawyers->GeneratePersistentData();
    root->marketing = p.marketing->GeneratePersistentData();
    root->seasons = p.seasons->GeneratePersistentData();
    root->energy = p.energy->GeneratePersistentData();
    root->skills = p.skills->GeneratePersistentData();
    root->progressTimeReducerCooldowns = p.progressTimeReducerCooldowns->GeneratePersistentData();
    return root;
}

std::shared_ptr<BrovanGamePersistentModel> BrovanPersistentModelGeneratorService::CreateNewPersistentModel() {
    // Every record member starts as a new, empty record.
    auto root = std::make_shared<BrovanGamePersistentModel>();
    // Must be set here: the member's default of 0 would mark the new root as an older game's save.
    root->version = PERSISTENT_VERSION;
    root->cityLevel = 1;
    // Unlike a filled root, a new one does not take the server's time.
    root->timestamp = 0;
    return root;
}

} // namespace Tamsel::Brovan::Game

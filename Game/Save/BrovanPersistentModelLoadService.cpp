/*
 * Restores a loaded root into the running game through the systems' ports. LoadPersistentData
 * turns away a null root and hands the rest to the coroutine Restore, which suspends only for the
 * city and then makes the remaining calls in one run.
 */
#include "Game/Save/BrovanPersistentModelLoadService.h"

#include "Game/Save/Ports/ICitySystemPersistentService.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

Platform::Async::Task<> BrovanPersistentModelLoadService::LoadPersistentData(
    std::shared_ptr<BrovanGamePersistentModel> root) {
    if (!root) return Platform::Async::Task<>::FromError("#Save# There is no save root to restore.");
    // Looked up on the first load that has a root and kept for later ones, so a port rebound after
    // that is not noticed.
    if (!ports) ports = BrovanPersistentPorts::Resolve(container);
    return Restore(std::move(root), *ports);
}

// Both parameters are taken by value: the coroutine keeps its own root and port pointers across
// the wait for the city, when the caller's may be gone.
Platform::Async::Task<> BrovanPersistentModelLoadService::Restore(std::shared_ptr<BrovanGamePersistentModel> root,
                                                                  BrovanPersistentPorts p) {
    Platform::Async::Task<> city = p.city->LoadPersistentData(root->cityLevel);
    co_await city;
    // The rest in the same continuation: people need their zones, the zones' post-load step needs the people.
    p.prestige->RefreshPrestige();
    p.zones->LoadPersistentData(root->zones);
    p.managers->LoadPersistentData(root->managers);
    p.seasons->LoadPersistentData(root->seasons);
    p.employees->LoadPersistentData(root->employees);
    p.clients->LoadPersistentData(root->clients);
    p.lawyers->LoadPersistentData(root->lawyers);
    // Takes the same record as the zones' load above, and has to stay below the lawyers as well as
    // the employees and clients.
    p.zones->PostLoad(root->zones);
    p.currencies->LoadPersistentData(root->currencies);
    p.flags->LoadPersistentData(root->flags);
    p.videoProfits->LoadPersistentData(root->videoProfits);
    p.tutorials->LoadPersistentData(root->tutorials);
    p.investigations->LoadPersistentData(root->investigations);
    // A root without a running campaign leaves the marketing system's own as it is.
    if (root->marketing && root->marketing->persistentCampaign) p.marketing->LoadPersistentData(root->marketing);
    p.energy->LoadPersistentData(root->energy);
    p.skills->LoadPersistentData(root->skills);
    p.progressTimeReducerCooldowns->LoadPersistentData(root->progressTimeReducerCooldowns);
}

} // namespace Tamsel::Brovan::Game

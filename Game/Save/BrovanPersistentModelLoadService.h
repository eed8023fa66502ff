#pragma once

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentPorts.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <optional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {

// Hands a loaded save root back to the game systems in a fixed order: the city first (waited for), then in
// one go prestige, zones, managers, seasons, employees, clients, lawyers, the zones' post-load step,
// currencies, flags, video profits, tutorials, investigations, the marketing campaign (only when one runs),
// energy, skills and the time reducer. Statistics are not handed over: they read the root in use themselves.
class BrovanPersistentModelLoadService {
public:
    explicit BrovanPersistentModelLoadService(Platform::DI::DiContainer& container) : container(container) {}

    // Completes when every system has its data; faults at the step whose system throws (the systems before
    // it keep what they loaded), or at once when there is no root.
    Platform::Async::Task<> LoadPersistentData(std::shared_ptr<BrovanGamePersistentModel> root);

private:
    Platform::Async::Task<> Restore(std::shared_ptr<BrovanGamePersistentModel> root, BrovanPersistentPorts ports);

    Platform::DI::DiContainer& container;
    std::optional<BrovanPersistentPorts> ports;
};

} // namespace Tamsel::Brovan::Game

#pragma once

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentPorts.h"
#include "packages/savecore/Runtime/Primary/IPersistentModelGeneratorService.h"

#include <memory>
#include <optional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {

// Fills the save root in use from the running game before each save (it makes no new root), and makes the
// root of a new game.
class BrovanPersistentModelGeneratorService : public Save::IPersistentModelGeneratorService<BrovanGamePersistentModel> {
public:
    static constexpr int PERSISTENT_VERSION = BrovanGamePersistentModel::CurrentVersion;

    // Resolved here rather than at construction: the save service asks for this generator while it is made.
    void Inject(Platform::DI::DiContainer& container);

    // The save service's root with version 2, the server time now, and every system's record, in a fixed
    // order (statistics first); null when the save service holds no game root.
    std::shared_ptr<BrovanGamePersistentModel> GeneratePersistentModel() override;
    // Version 2, city level 1, timestamp 0, and a new, empty record in every record field.
    std::shared_ptr<BrovanGamePersistentModel> CreateNewPersistentModel() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    std::optional<BrovanPersistentPorts> ports;
};

} // namespace Tamsel::Brovan::Game

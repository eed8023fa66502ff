/*
 * Declares the adapter through which the managers package reads its rows from the game data,
 * without keeping a copy of them.
 */
#pragma once

#include "packages/managers/Runtime/Secondary/IManagerStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Managers {

// The manager rows of the game data (the game's rows, BrovanManagerStaticModel).
class ManagerStaticModelsService : public Tamsel::Managers::IManagerStaticModelsService {
public:
    explicit ManagerStaticModelsService(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}
    explicit ManagerStaticModelsService(Platform::DI::DiContainer& container);

    std::shared_ptr<Tamsel::Managers::ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override;
    Rows GetManagerStaticModels() const override;

private:
    // Held by reference: the game data must outlive this service, and rows loaded later are found
    // without building the service anew.
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Managers

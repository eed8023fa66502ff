#pragma once

#include "Core/Game/Base/System/ISeason.h"
#include "Core/Game/Base/System/ISeasonReward.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the period seasons: each season gains the rewards of the season-reward store whose ids
// contain its prize prefix.
class SeasonsWarehouse : public Stores::DataWarehouse<System::ISeason> {
public:
    // The season-reward store.
    Stores::IWarehouse<System::ISeasonReward>* _seasonsWarehouse = nullptr;

    void Inject(Platform::DI::DiContainer& container);

    using DataWarehouse::ResolveReferences;
    // Adds, in the reward store's order, each matching reward the season does not have yet; always resolved.
    bool ResolveReferences(System::ISeason& season) override;
};

} // namespace Tamsel::Game::Warehouses

#pragma once

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/System/ISale.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the timed sales: each sale is linked to the in-app row it sells.
class SalesWarehouse : public Stores::DataWarehouse<System::ISale> {
public:
    const Core::Game::Base::Model::IGameStaticModel* _gameStaticModel = nullptr;

    void Inject(Platform::DI::DiContainer& container);

    using DataWarehouse::ResolveReferences;
    // Resolved at once without an in-app id; otherwise by the static model's row of that id (a missing row
    // is reported there as "MISSING_STATIC" and leaves the sale pending).
    bool ResolveReferences(System::ISale& sale) override;
};

} // namespace Tamsel::Game::Warehouses

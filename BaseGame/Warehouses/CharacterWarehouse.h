#pragma once

#include "Core/Game/Base/System/Character.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the characters: a character whose template names an evolution target is linked to that
// character of this same store.
class CharacterWarehouse : public Stores::DataWarehouse<System::Character> {
public:
    using DataWarehouse::ResolveReferences;
    // Resolved when the template names no target (or there is no template); otherwise the target found here,
    // or none, is stored, and whether it was found is the result.
    bool ResolveReferences(System::Character& character) override;
};

} // namespace Tamsel::Game::Warehouses

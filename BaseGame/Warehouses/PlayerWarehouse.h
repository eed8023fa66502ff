#pragma once

#include "Core/Game/Base/System/Character.h"
#include "Core/Game/Base/System/Player.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The store of the players: each player is linked to the characters its record owns, from the character
// store.
class PlayerWarehouse : public Stores::DataWarehouse<System::Player> {
public:
    Stores::IWarehouse<System::Character>* CharactersWarehouse = nullptr;

    void Inject(Platform::DI::DiContainer& container);

    using DataWarehouse::ResolveReferences;
    // Each owned id in order: a character found is added to OwnedCharacters unless a pass before added it
    // already, so that retries never list a character twice; an id not found makes the result false, and the
    // other ids are still looked up.
    bool ResolveReferences(System::Player& player) override;
};

} // namespace Tamsel::Game::Warehouses

/*
 * Takes the character store from the container, then uses it to turn a player's owned ids into
 * shared characters; a player without a record counts as resolved.
 */
#include "BaseGame/Warehouses/PlayerWarehouse.h"

#include <algorithm>

namespace Tamsel::Game::Warehouses {

void PlayerWarehouse::Inject(Platform::DI::DiContainer& container) {
    CharactersWarehouse = &container.Resolve<Stores::IWarehouse<System::Character>>();
}

bool PlayerWarehouse::ResolveReferences(System::Player& player) {
    if (!player.Data) return true;
    bool all = true;
    for (const std::string& id : player.Data->ownedCharactersId) {
        // Without an injected store each id counts as missing, so a player owning any character
        // stays unresolved.
        std::shared_ptr<System::Character> character = CharactersWarehouse ? CharactersWarehouse->Find(id) : nullptr;
        if (!character) {
            all = false;
            continue;
        }
        auto& owned = player.OwnedCharacters;
        // Compares pointers, not ids: a different object later found under the same id would be
        // added beside the old one.
        if (std::find(owned.begin(), owned.end(), character) == owned.end()) owned.push_back(std::move(character));
    }
    return all;
}

} // namespace Tamsel::Game::Warehouses

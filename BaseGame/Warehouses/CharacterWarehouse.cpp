/*
 * Links a character to its evolution target through this store's own Find, so success depends on
 * the target being registered already.
 */
#include "BaseGame/Warehouses/CharacterWarehouse.h"

namespace Tamsel::Game::Warehouses {

bool CharacterWarehouse::ResolveReferences(System::Character& character) {
    if (!character.Template || character.Template->evolution_target.empty()) return true;
    const Element target = Find(std::string_view(character.Template->evolution_target));
    // Assigned before the null check, so a failed lookup also clears an earlier link.
    character.EvolutionTarget = target;
    return target != nullptr;
}

} // namespace Tamsel::Game::Warehouses

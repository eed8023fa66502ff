/*
 * Fills a flag key pattern with an id, so "REVEAL_{0}" and "CLUE_1" give "REVEAL_CLUE_1".
 */
#include "Game/Flags/BrovanFlagsIDService.h"

#include "Platform/Common/Placeholders.h"

namespace Tamsel::Brovan::Game::Flags {

std::string BrovanFlagsIDService::GetKeyFormated(const std::string& key, const std::string& id) {
    return Platform::FillPlaceholders(key, {id});
}

} // namespace Tamsel::Brovan::Game::Flags

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tamsel::Brovan::Game::Zones {

// Which documents a delivery booth's worker fetches: every kind, or the one whose id is the member's name.
enum class eDocumentsToRetrieve : std::int32_t { ALL = 0, PARALEGAL = 1, ARCHIVE = 2, DETECTIVE = 3 };

std::string_view ToString(eDocumentsToRetrieve value);
// Every member but ALL selects one document id.
bool Selects(eDocumentsToRetrieve filter, std::string_view documentId);
// Null for a value that names no member.
std::optional<eDocumentsToRetrieve> DocumentsToRetrieveFromValue(std::int32_t value);

} // namespace Tamsel::Brovan::Game::Zones

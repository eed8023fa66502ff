/*
 * Gives the filter its text name, matches document ids against that name and checks saved numbers
 * before they become a filter.
 */
#include "Game/Zones/Delivery/eDocumentsToRetrieve.h"

namespace Tamsel::Brovan::Game::Zones {

std::string_view ToString(eDocumentsToRetrieve value) {
    switch (value) {
    case eDocumentsToRetrieve::ALL: return "ALL";
    case eDocumentsToRetrieve::PARALEGAL: return "PARALEGAL";
    case eDocumentsToRetrieve::ARCHIVE: return "ARCHIVE";
    case eDocumentsToRetrieve::DETECTIVE: return "DETECTIVE";
    }
    return "ALL";
}

bool Selects(eDocumentsToRetrieve filter, std::string_view documentId) {
    return filter == eDocumentsToRetrieve::ALL || ToString(filter) == documentId;
}

std::optional<eDocumentsToRetrieve> DocumentsToRetrieveFromValue(std::int32_t value) {
    // The members run from 0 to 3 without a gap, so the two bounds suffice: 3 gives DETECTIVE, 4
    // and -1 give nothing.
    if (value < 0 || value > static_cast<std::int32_t>(eDocumentsToRetrieve::DETECTIVE)) return std::nullopt;
    return static_cast<eDocumentsToRetrieve>(value);
}

} // namespace Tamsel::Brovan::Game::Zones

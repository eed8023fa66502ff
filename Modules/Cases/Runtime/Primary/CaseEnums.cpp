/*
 * Converts the module's enums to text, and case types back from text.
 */
#include "Modules/Cases/Runtime/Primary/eERROR_CODES.h"
#include "Modules/Cases/Runtime/Primary/eTRIAL_PHASE.h"
#include "Modules/Cases/Runtime/Primary/eTYPE.h"

#include "Platform/Common/TextCase.h"

namespace Tamsel::Brovan::Cases {

std::string_view ToString(eTYPE type) { return type == eTYPE::SPECIAL ? "SPECIAL" : "BAD_TYPE"; }

// Compares with ToString's own spellings, so the names live in one place. Case is ignored:
// "special" gives SPECIAL, while unknown or empty text gives BAD_TYPE.
eTYPE ParseCaseType(std::string_view text) {
    for (eTYPE type : {eTYPE::SPECIAL, eTYPE::BAD_TYPE})
        if (Platform::EqualsIgnoreCase(text, ToString(type))) return type;
    return eTYPE::BAD_TYPE;
}

std::string_view ToString(eTRIAL_PHASE phase) { return phase == eTRIAL_PHASE::FIRST ? "FIRST" : "LAST"; }

std::string_view ToString(eERROR_CODES code) {
    switch (code) {
    case eERROR_CODES::ALL_OK: return "ALL_OK";
    case eERROR_CODES::INVALID_FIELDS: return "INVALID_FIELDS";
    case eERROR_CODES::INVALID_CLUE_IN_FIELDS: return "INVALID_CLUE_IN_FIELDS";
    case eERROR_CODES::NOT_ENOUGH_CLUES: return "NOT_ENOUGH_CLUES";
    case eERROR_CODES::CASE_NOT_FOUND: return "CASE_NOT_FOUND";
    }
    // Reached only by a value outside the enumerators, such as a cast number; the switch has no
    // default.
    return "UNKNOWN";
}

} // namespace Tamsel::Brovan::Cases

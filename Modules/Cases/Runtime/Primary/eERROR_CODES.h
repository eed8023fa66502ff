/*
 * Names the outcomes of creating a case, with a text form for log lines.
 */
#pragma once

#include <string_view>

namespace Tamsel::Brovan::Cases {

enum class eERROR_CODES {
    ALL_OK = 0,
    INVALID_FIELDS = 1,
    INVALID_CLUE_IN_FIELDS = 2,
    NOT_ENOUGH_CLUES = 3,
    CASE_NOT_FOUND = 4
};

std::string_view ToString(eERROR_CODES code);

} // namespace Tamsel::Brovan::Cases

#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Brovan::Cases {

// The localised texts of cases and clues.
struct CaseTexts {
    static constexpr std::string_view SHEET = "CASES";

    // The text of a key in the sheet "CASES", or of another sheet.
    static std::string Get(std::string_view key, std::string_view sheet = SHEET);
};

} // namespace Tamsel::Brovan::Cases

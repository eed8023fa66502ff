#include "Modules/Cases/Runtime/Primary/CaseTexts.h"

#include "Platform/Localization/Localization.h"

#include <cctype>

namespace Tamsel::Brovan::Cases {

std::string CaseTexts::Get(std::string_view key, std::string_view sheet) {
    return Platform::Localization::Localization::GetText(key, sheet);
}

std::string CaseTexts::Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

} // namespace Tamsel::Brovan::Cases

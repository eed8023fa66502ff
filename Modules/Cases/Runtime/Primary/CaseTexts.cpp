/*
 * Fetches a localised text by passing key and sheet straight on to the platform's localisation.
 */
#include "Modules/Cases/Runtime/Primary/CaseTexts.h"

#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Cases {

std::string CaseTexts::Get(std::string_view key, std::string_view sheet) {
    return Platform::Localization::Localization::GetText(key, sheet);
}

} // namespace Tamsel::Brovan::Cases

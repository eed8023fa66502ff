/*
 * Converts language codes to and from their names by position in two parallel arrays.
 */
#include "Platform/Localization/LanguageCode.h"

#include <array>

namespace Platform::Localization {
namespace {

// Both arrays must keep the enum's declaration order, as ToString indexes by enum value: FR is 2,
// and names[2] is "FR".
constexpr std::array codes{LanguageCode::EN, LanguageCode::ES, LanguageCode::FR, LanguageCode::DE};
constexpr std::array<std::string_view, codes.size()> names{"EN", "ES", "FR", "DE"};

} // namespace

std::string_view ToString(LanguageCode code) { return names.at(static_cast<std::size_t>(code)); }

std::span<const LanguageCode> AllLanguageCodes() { return codes; }

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (names[i] == name) return codes[i];
    return std::nullopt;
}

} // namespace Platform::Localization

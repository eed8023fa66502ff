#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Platform::Localization {

// The languages the localisation tables can hold, named by their codes.
enum class LanguageCode { EN, ES, FR, DE };

// The code's name ("ES").
std::string_view ToString(LanguageCode code);
// Every code, in declaration order.
std::span<const LanguageCode> AllLanguageCodes();
// The code of exactly that name (case counts).
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

} // namespace Platform::Localization

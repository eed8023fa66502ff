#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Platform::Engine {

// The languages the engine tells apart; member names are English language names.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The member's name ("Spanish").
std::string_view ToString(SystemLanguage language);
// Every member, in declaration order.
std::span<const SystemLanguage> AllSystemLanguages();
// The member whose name is exactly `name` (case counts).
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

} // namespace Platform::Engine

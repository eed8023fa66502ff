/*
 * Converts between language members and their names by scanning one compile-time table in both
 * directions. The list of all members is derived from the same table, so its order is the order of
 * the entries. A member added to the enum needs an entry here, at the same place; without it the
 * member prints as "Unknown", cannot be parsed and is absent from the list.
 */
#include "Platform/Engine/SystemLanguage.h"

#include <array>

namespace Platform::Engine {
namespace {

struct Entry {
    SystemLanguage language;
    std::string_view name;
};

// Builds the member and its text from one token, so the two cannot differ: Thai yields
// SystemLanguage::Thai and "Thai".
#define BROVAN_LANGUAGE(name) \
    Entry { SystemLanguage::name, #name }
constexpr std::array entries{
    BROVAN_LANGUAGE(Afrikaans),
    BROVAN_LANGUAGE(Arabic),
    BROVAN_LANGUAGE(Basque),
    BROVAN_LANGUAGE(Belarusian),
    BROVAN_LANGUAGE(Bulgarian),
    BROVAN_LANGUAGE(Catalan),
    BROVAN_LANGUAGE(Chinese),
    BROVAN_LANGUAGE(Czech),
    BROVAN_LANGUAGE(Danish),
    BROVAN_LANGUAGE(Dutch),
    BROVAN_LANGUAGE(English),
    BROVAN_LANGUAGE(Estonian),
    BROVAN_LANGUAGE(Faroese),
    BROVAN_LANGUAGE(Finnish),
    BROVAN_LANGUAGE(French),
    BROVAN_LANGUAGE(German),
    BROVAN_LANGUAGE(Greek),
    BROVAN_LANGUAGE(Hebrew),
    BROVAN_LANGUAGE(Hindi),
    BROVAN_LANGUAGE(Hungarian),
    BROVAN_LANGUAGE(Icelandic),
    BROVAN_LANGUAGE(Indonesian),
    BROVAN_LANGUAGE(Italian),
    BROVAN_LANGUAGE(Japanese),
    BROVAN_LANGUAGE(Korean),
    BROVAN_LANGUAGE(Latvian),
    BROVAN_LANGUAGE(Lithuanian),
    BROVAN_LANGUAGE(Norwegian),
    BROVAN_LANGUAGE(Polish),
    BROVAN_LANGUAGE(Portuguese),
    BROVAN_LANGUAGE(Romanian),
    BROVAN_LANGUAGE(Russian),
    BROVAN_LANGUAGE(SerboCroatian),
    BROVAN_LANGUAGE(Slovak),
    BROVAN_LANGUAGE(Slovenian),
    BROVAN_LANGUAGE(Spanish),
    BROVAN_LANGUAGE(Swedish),
    BROVAN_LANGUAGE(Thai),
    BROVAN_LANGUAGE(Turkish),
    BROVAN_LANGUAGE(Ukrainian),
    BROVAN_LANGUAGE(Vietnamese),
    BROVAN_LANGUAGE(ChineseSimplified),
    BROVAN_LANGUAGE(ChineseTraditional),
    BROVAN_LANGUAGE(Unknown),
};
#undef BROVAN_LANGUAGE

// Copies out the language column at compile time, since a span of languages needs them contiguous,
// without the names between them.
constexpr auto members = [] {
    std::array<SystemLanguage, entries.size()> result{};
    for (std::size_t i = 0; i < entries.size(); ++i) result[i] = entries[i].language;
    return result;
}();

} // namespace

std::string_view ToString(SystemLanguage language) {
    for (const Entry& e : entries)
        if (e.language == language) return e.name;
    // Reached for a value with no entry, such as an integer cast to the enum.
    return "Unknown";
}

// The array has static storage, so the span stays valid for the whole run.
std::span<const SystemLanguage> AllSystemLanguages() { return members; }

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (const Entry& e : entries)
        if (e.name == name) return e.language;
    // No match is distinct from the text "Unknown", which parses to the member of that name.
    return std::nullopt;
}

} // namespace Platform::Engine

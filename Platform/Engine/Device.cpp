/*
 * Works out the device's language and region from one locale tag, such as "es-ES". The tag is a
 * stored override or, while there is none, comes from the environment, which is read again on each
 * call. Both sources pass through NormalizeLocale, so the later steps can compare codes and
 * regions without caring about case or separators. The language code is cut from the tag, looked
 * up in a table of English names, and turned into a SystemLanguage through that name, apart from a
 * few languages chosen by code.
 */
#include "Platform/Engine/Device.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace Platform::Engine {
namespace {

struct LanguageName {
    std::string_view code;
    std::string_view englishName;
};

// The platform's English names of the languages a phone offers (a few names differ from the engine's members:
// Norwegian Bokmål, Croatian, Serbian, Malay, Swahili have no member of their own).
constexpr std::array languageNames{
    LanguageName{"af", "Afrikaans"},
    LanguageName{"ar", "Arabic"},
    LanguageName{"be", "Belarusian"},
    LanguageName{"bg", "Bulgarian"},
    LanguageName{"bs", "Bosnian"},
    LanguageName{"ca", "Catalan"},
    LanguageName{"cs", "Czech"},
    LanguageName{"da", "Danish"},
    LanguageName{"de", "German"},
    LanguageName{"el", "Greek"},
    LanguageName{"en", "English"},
    LanguageName{"es", "Spanish"},
    LanguageName{"et", "Estonian"},
    LanguageName{"eu", "Basque"},
    LanguageName{"fi", "Finnish"},
    LanguageName{"fo", "Faroese"},
    LanguageName{"fr", "French"},
    LanguageName{"gl", "Galician"},
    LanguageName{"he", "Hebrew"},
    LanguageName{"hi", "Hindi"},
    LanguageName{"hr", "Croatian"},
    LanguageName{"hu", "Hungarian"},
    LanguageName{"id", "Indonesian"},
    LanguageName{"is", "Icelandic"},
    LanguageName{"it", "Italian"},
    LanguageName{"ja", "Japanese"},
    LanguageName{"ko", "Korean"},
    LanguageName{"lt", "Lithuanian"},
    LanguageName{"lv", "Latvian"},
    LanguageName{"ms", "Malay"},
    LanguageName{"nb", "Norwegian Bokmål"},
    LanguageName{"nl", "Dutch"},
    LanguageName{"no", "Norwegian"},
    LanguageName{"pl", "Polish"},
    LanguageName{"pt", "Portuguese"},
    LanguageName{"ro", "Romanian"},
    LanguageName{"ru", "Russian"},
    LanguageName{"sk", "Slovak"},
    LanguageName{"sl", "Slovenian"},
    LanguageName{"sr", "Serbian"},
    LanguageName{"sv", "Swedish"},
    LanguageName{"sw", "Swahili"},
    LanguageName{"th", "Thai"},
    LanguageName{"tr", "Turkish"},
    LanguageName{"uk", "Ukrainian"},
    LanguageName{"vi", "Vietnamese"},
    LanguageName{"zh", "Chinese"},
};

// Holds the tag given to SetLocale; an empty optional leaves the choice to the environment.
// Nothing guards this shared state against use from several threads.
std::optional<std::string>& Override() {
    static std::optional<std::string> tag;
    return tag;
}

std::string EnvironmentLocale() {
    // A variable set to an empty text counts as unset: with LC_ALL="" and no LC_MESSAGES,
    // LANG="de_DE.UTF-8" gives "de-DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return Device::NormalizeLocale(value);
    return Device::NormalizeLocale("");
}

// Expects a normalised tag, where "-" is the one separator: "zh-TW" gives "TW", and "zh" gives an
// empty text.
std::string Region(const std::string& tag) {
    auto dash = tag.find('-');
    return dash == std::string::npos ? std::string() : tag.substr(dash + 1);
}

} // namespace

std::string Device::NormalizeLocale(std::string_view value) {
    // Drop the encoding and modifier ("es_ES.UTF-8@euro").
    value = value.substr(0, value.find_first_of(".@"));
    // Tested after the cut above, so that "C.UTF-8" is recognised as "C" too.
    if (value.empty() || value == "C" || value == "POSIX") return "en-US";
    std::string tag;
    bool inRegion = false;
    for (char c : value) {
        if (c == '_' || c == '-') {
            // A second separator ends the tag: "ca_ES_valencia" gives "ca-ES".
            if (inRegion) break;
            inRegion = true;
            tag += '-';
            continue;
        }
        // toupper and tolower are undefined for negative values other than EOF, which a plain char
        // may hold.
        const auto u = static_cast<unsigned char>(c);
        tag += static_cast<char>(inRegion ? std::toupper(u) : std::tolower(u));
    }
    // A separator with nothing after it is dropped, so "es_" gives "es".
    if (!tag.empty() && tag.back() == '-') tag.pop_back();
    return tag;
}

std::string Device::locale() { return Override() ? *Override() : EnvironmentLocale(); }
void Device::SetLocale(std::string_view tag) { Override() = NormalizeLocale(tag); }
void Device::ResetLocale() { Override().reset(); }

std::string Device::languageCode() {
    const std::string tag = locale();
    return tag.substr(0, tag.find('-'));
}

std::string Device::languageDisplayName() {
    const std::string code = languageCode();
    for (const LanguageName& entry : languageNames)
        if (entry.code == code) return std::string(entry.englishName);
    return code;
}

SystemLanguage Device::systemLanguage() {
    const std::string code = languageCode();
    // The code alone cannot tell the two Chinese members apart, so the region decides: "zh-HK" is
    // traditional, while "zh" without a region is simplified.
    if (code == "zh") {
        const std::string region = Region(locale());
        return region == "TW" || region == "HK" || region == "MO" ? SystemLanguage::ChineseTraditional
                                                                  : SystemLanguage::ChineseSimplified;
    }
    // These codes share one member, so they are settled before the lookup by name; "nn" is not
    // even in the name table.
    if (code == "nb" || code == "nn" || code == "no") return SystemLanguage::Norwegian;
    if (code == "hr" || code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
    // The English name is the key to the member here. A code missing from the table is parsed as
    // it stands, and whatever does not parse becomes Unknown.
    return ParseSystemLanguage(languageDisplayName()).value_or(SystemLanguage::Unknown);
}

} // namespace Platform::Engine

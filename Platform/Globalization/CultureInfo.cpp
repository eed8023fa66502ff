/*
 * Builds a fixed list of cultures from a compact language table and answers lookups by name, by
 * language and for the running app. The list is made once, on first use, and then never changes,
 * so pointers and references into it stay valid while the program runs. The current culture is a
 * separate copy held in an optional: it is filled from the device when first read, replaced by a
 * set and emptied by a reset.
 */
#include "Platform/Globalization/CultureInfo.h"

#include "Platform/Common/TextCase.h"
#include "Platform/Engine/Device.h"

#include <optional>
#include <vector>

namespace Platform::Globalization {
namespace {

// One row yields two cultures, the neutral and the specific one, which share the same number
// format.
struct LanguageRow {
    const char* language;
    const char* englishName;
    const char* specificName;
    const char* specificEnglishName;
    const char* decimalSeparator;
    const char* groupSeparator;
    int percentPattern; // the same for positive and negative values in every culture of the table
    const char* currencySymbol;
    int currencyDecimalDigits;
    int currencyPositivePattern;
    int currencyNegativePattern;
};

// French groups with a no-break space, so that a number never breaks across lines.
constexpr LanguageRow rows[] = {
    {"en", "English", "en-US", "English (United States)", ".", ",", 1, "$", 2, 0, 1},
    {"es", "Spanish", "es-ES", "Spanish (Spain)", ",", ".", 0, "\u20AC", 2, 3, 8},
    {"fr", "French", "fr-FR", "French (France)", ",", "\u00A0", 0, "\u20AC", 2, 3, 8},
    {"de", "German", "de-DE", "German (Germany)", ",", ".", 0, "\u20AC", 2, 3, 8},
    {"ca", "Catalan", "ca-ES", "Catalan (Spain)", ",", ".", 0, "\u20AC", 2, 3, 8},
    {"pt", "Portuguese", "pt-BR", "Portuguese (Brazil)", ",", ".", 1, "R$", 2, 2, 9},
    {"it", "Italian", "it-IT", "Italian (Italy)", ",", ".", 1, "\u20AC", 2, 3, 8},
    // The yen has no subunit: prices are whole.
    {"ja", "Japanese", "ja-JP", "Japanese (Japan)", ".", ",", 1, "\u00A5", 0, 0, 1},
};

// Fields not assigned here keep the defaults of NumberFormatInfo, such as groups of three and two
// decimals for plain numbers and percentages. One separator pair serves numbers, percentages and
// currency alike. For "de", currency patterns 3 and 8 put the symbol last, with a space before it,
// for both signs.
NumberFormatInfo FormatOf(const LanguageRow& row) {
    NumberFormatInfo info;
    info.numberDecimalSeparator = info.percentDecimalSeparator = info.currencyDecimalSeparator = row.decimalSeparator;
    info.numberGroupSeparator = info.percentGroupSeparator = info.currencyGroupSeparator = row.groupSeparator;
    info.percentPositivePattern = info.percentNegativePattern = row.percentPattern;
    info.currencySymbol = row.currencySymbol;
    info.currencyDecimalDigits = row.currencyDecimalDigits;
    info.currencyPositivePattern = row.currencyPositivePattern;
    info.currencyNegativePattern = row.currencyNegativePattern;
    return info;
}

const std::vector<CultureInfo>& Table() {
    static const std::vector<CultureInfo> table = [] {
        std::vector<CultureInfo> cultures;
        // Must stay first, because InvariantCulture returns the front of the table.
        cultures.emplace_back("", "Invariant Language (Invariant Country)", "iv", false, NumberFormatInfo{});
        for (const LanguageRow& row : rows) {
            cultures.emplace_back(row.language, row.englishName, row.language, true, FormatOf(row));
            cultures.emplace_back(row.specificName, row.specificEnglishName, row.language, false, FormatOf(row));
        }
        return cultures;
    }();
    return table;
}

std::optional<CultureInfo>& Current() {
    static std::optional<CultureInfo> current;
    return current;
}

const CultureInfo& DeviceCulture() {
    const std::string locale = Engine::Device::locale();
    // A neutral match is passed over, since the app should run under a specific culture. A locale
    // of "fr-CA" is not in the table, so a language code of "fr" then leads to "fr-FR".
    if (const CultureInfo* exact = CultureInfo::GetCulture(locale); exact && !exact->isNeutralCulture()) return *exact;
    if (const CultureInfo* specific = CultureInfo::CreateSpecificCulture(Engine::Device::languageCode()))
        return *specific;
    return CultureInfo::InvariantCulture();
}

} // namespace

CultureInfo::CultureInfo(std::string name, std::string englishName, std::string twoLetterISOLanguageName,
                         bool isNeutral, NumberFormatInfo numberFormat)
    : name_(std::move(name)), englishName_(std::move(englishName)), language_(std::move(twoLetterISOLanguageName)),
      neutral_(isNeutral), numberFormat_(std::move(numberFormat)) {}

const CultureInfo& CultureInfo::InvariantCulture() { return Table().front(); }

std::span<const CultureInfo> CultureInfo::GetCultures() { return Table(); }

const CultureInfo* CultureInfo::GetCulture(std::string_view name) {
    for (const CultureInfo& culture : Table())
        if (EqualsIgnoreCase(culture.name(), name)) return &culture;
    return nullptr;
}

const CultureInfo* CultureInfo::CreateSpecificCulture(std::string_view name) {
    const CultureInfo* culture = GetCulture(name);
    // An unknown name returns nullptr here, and the empty name returns the invariant culture.
    if (!culture || name.empty()) return culture;
    if (!culture->isNeutralCulture()) return culture;
    const std::string& language = culture->twoLetterISOLanguageName();
    // For "es" the neutral row is found first, and this search then picks "es-ES" by its shared
    // language code. The first specific culture in table order wins.
    for (const CultureInfo& candidate : Table())
        if (!candidate.isNeutralCulture() && candidate.twoLetterISOLanguageName() == language) return &candidate;
    return nullptr;
}

const CultureInfo& CultureInfo::CurrentCulture() {
    // The device is asked only while nothing is stored, so a later change of its locale goes
    // unnoticed until a reset.
    if (!Current()) Current() = DeviceCulture();
    return *Current();
}

// References returned earlier by CurrentCulture point at this stored copy: a set changes what they
// read, and a reset ends the object they refer to.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }
void CultureInfo::ResetCurrentCulture() { Current().reset(); }

} // namespace Platform::Globalization

#pragma once

#include "Platform/Globalization/NumberFormatInfo.h"

#include <span>
#include <string>
#include <string_view>

namespace Platform::Globalization {

// A culture of the platform's culture-aware formatting: its name ("es-ES"; "" for the invariant culture),
// English name, language and number format. The known cultures are a small table: the invariant culture and
// the languages a player of the game is likely to have, each as a neutral culture ("es", "Spanish") and one
// specific culture ("es-ES", "Spanish (Spain)").
class CultureInfo {
public:
    CultureInfo(std::string name, std::string englishName, std::string twoLetterISOLanguageName, bool isNeutral,
                NumberFormatInfo numberFormat);

    const std::string& name() const { return name_; }
    const std::string& englishName() const { return englishName_; }
    const std::string& twoLetterISOLanguageName() const { return language_; }
    bool isNeutralCulture() const { return neutral_; }
    const NumberFormatInfo& numberFormat() const { return numberFormat_; }

    static const CultureInfo& InvariantCulture();
    // Every known culture: the invariant one, then neutral and specific cultures by language.
    static std::span<const CultureInfo> GetCultures();
    // The known culture of that exact name (case ignored); nullptr when unknown.
    static const CultureInfo* GetCulture(std::string_view name);
    // The specific culture for a culture name: a specific name gives its culture, a language ("es") its
    // specific culture ("es-ES"); nullptr for a language that is not known.
    static const CultureInfo* CreateSpecificCulture(std::string_view name);

    // The culture the app runs under: the one set, else the culture of the device's locale (its specific
    // culture, else the specific culture of its language, else the invariant culture), read at first use.
    static const CultureInfo& CurrentCulture();
    // Keeps a copy of the culture.
    static void SetCurrentCulture(const CultureInfo& culture);
    // Forgets the culture set or read, so that the next use reads the device again.
    static void ResetCurrentCulture();

private:
    std::string name_;
    std::string englishName_;
    std::string language_;
    bool neutral_;
    NumberFormatInfo numberFormat_;
};

} // namespace Platform::Globalization

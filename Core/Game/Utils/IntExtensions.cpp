/*
 * Formats ints with the number formats that FormatCultures keeps from first use, so a change of
 * culture shows in these texts only after FormatCultures::Reset; the dates do not depend on the
 * culture.
 */
#include "Core/Game/Utils/IntExtensions.h"

#include "Core/Game/Utils/FormatCultures.h"
#include "Platform/Globalization/NumberFormatter.h"

namespace Tamsel::Core::Game::Utils {

using Platform::Globalization::NumberFormatter;

std::string IntExtensions::ToDotSeparated(int value, std::string_view format) {
    return NumberFormatter::Format(value, format, FormatCultures::Current());
}

std::string IntExtensions::ToSpaceSeparated(int value, std::string_view format) {
    return NumberFormatter::Format(value, format, FormatCultures::Space());
}

Platform::DateTime IntExtensions::ToDate(int seconds) { return Platform::DateFromUnixSeconds(seconds); }

} // namespace Tamsel::Core::Game::Utils

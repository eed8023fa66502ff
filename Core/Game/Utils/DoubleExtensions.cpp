/*
 * Formats doubles through the platform's number formatter. The two methods differ only in the
 * number format they fetch from FormatCultures on each call: the device language's or the
 * space-grouped one.
 */
#include "Core/Game/Utils/DoubleExtensions.h"

#include "Core/Game/Utils/FormatCultures.h"
#include "Platform/Globalization/NumberFormatter.h"

namespace Tamsel::Core::Game::Utils {

using Platform::Globalization::NumberFormatter;

std::string DoubleExtensions::ToDotSeparated(double value, std::string_view format) {
    return NumberFormatter::Format(value, format, FormatCultures::DeviceLanguage());
}

std::string DoubleExtensions::ToSpaceSeparated(double value, std::string_view format) {
    return NumberFormatter::Format(value, format, FormatCultures::Space());
}

} // namespace Tamsel::Core::Game::Utils

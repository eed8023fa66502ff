/*
 * Formats floats through the platform's number formatter, in the current culture or with spaces
 * between groups. ExtensionsUtil uses the current-culture method for the numbers it has scaled
 * down to a unit.
 */
#include "Core/Game/Utils/FloatExtensions.h"

#include "Core/Game/Utils/FormatCultures.h"
#include "Platform/Globalization/NumberFormatter.h"

namespace Tamsel::Core::Game::Utils {

using Platform::Globalization::NumberFormatter;

std::string FloatExtensions::ToDotSeparated(float value, std::string_view format) {
    return NumberFormatter::Format(value, format, FormatCultures::Current());
}

std::string FloatExtensions::ToSpaceSeparated(float value, std::string_view format) {
    return NumberFormatter::Format(value, format, FormatCultures::Space());
}

} // namespace Tamsel::Core::Game::Utils

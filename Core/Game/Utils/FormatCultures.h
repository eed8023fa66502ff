#pragma once

#include "Platform/Globalization/NumberFormatInfo.h"

namespace Tamsel::Core::Game::Utils {

// The three number formats of the game's number texts, read at first use and kept:
// - device language: the first known culture whose English name is the device's system-language name
//   ("Spanish"), as the specific culture of its language (es-ES); the current culture when none matches;
// - current: the culture the app runs under;
// - space: the invariant culture's format with a space as group separator.
class FormatCultures {
public:
    static Platform::Globalization::NumberFormatInfo DeviceLanguage();
    static Platform::Globalization::NumberFormatInfo Current();
    static Platform::Globalization::NumberFormatInfo Space();

    // Reads the three again at the next use; for tests and tools that change the device or the culture.
    static void Reset();
};

} // namespace Tamsel::Core::Game::Utils

#pragma once

#include <string>

namespace Tamsel::Core::Game::Utils {

// Texts of amounts that grow without bound. Below 100,000,000 a value is written in full with group
// separators; from there it is divided by 1,000,000 (unit MILLION) and then by 1000 per unit while it is at
// least 999.99999999, and written with the unit's name. A value that reaches A_LOT is written as the localised
// "CM_A_LOT" text alone. The number below the threshold is in the device-language culture, the scaled one is
// made a float and written in the current culture.
class ExtensionsUtil {
public:
    enum class UNIT {
        NONE = -1,
        MILLION,
        BILLION,
        TRILLION,
        QUADRILLION,
        QUINTILLION,
        SEXTILLION,
        SEPTILLION,
        OCTILLION,
        NONILLION,
        DECILLION,
        UNDECILLION,
        DUODECILLION,
        TREDECILLION,
        QUATTORDECILLION,
        QUINDECILLION,
        SEXDECILLION,
        SEPTENDECILLION,
        OCTODECILLION,
        NOVEMDECILLION,
        VIGINTILLION,
        UNVIGINTILLION,
        DUOVIGINTILLION,
        TRESVIGINTILLION,
        QUATTUORVIGINTILLION,
        QUINQUAVIGINTILLION,
        SESVIGINTILLION,
        SEPTEMVIGINTILLION,
        OCTOVIGINTILLION,
        NOVEMVIGINTILLION,
        TRIGINTILLION,
        UNTRIGINTILLION,
        DUOTRIGINTILLION,
        TRESTRIGINTILLION,
        QUATTUORTRIGINTILLION,
        QUINQUATRIGINTILLION,
        SESTRIGINTILLION,
        SEPTENTRIGINTILLION,
        OCTOTRIGINTILLION,
        NOVENTRIGINTILLION,
        A_LOT,
        MAX_UNIT,
    };

    // "N2" below 100, else "N0"; scaled "N3"; `unitStr` is the short name (empty below the threshold).
    static std::string ToShortUnit(double value, std::string& unitStr);
    // As ToShortUnit with the short name appended directly: 123,456,789 gives "123.457M" in English.
    static std::string ToShortUnitWithUnits(double value);
    // "N0" throughout; short name.
    static std::string ToShortNoDecimalsUnit(double value, std::string& unitStr);
    // "N2" below 100, else "N0"; scaled "N0"; short name.
    static std::string ToShortNoDecimalsInUnit(double value, std::string& unitStr);
    // "N0" throughout; short name.
    static std::string ToShortNeverDecimalsInUnit(double value, std::string& unitStr);
    // "N2" below 100, else "N0"; scaled "N3"; long name.
    static std::string ToLongUnit(double value, std::string& unitStr);
    // "N0" throughout; long name.
    static std::string ToLongNoDecimalsUnit(double value, std::string& unitStr);
    // "N2" below 100, else "N0"; scaled "N3"; "/sec" below the threshold, short name + "/sec" above.
    static std::string ToPerSecondUnit(double value, std::string& unitStr);
    // "N0" throughout; "/min" below the threshold, short name + "/min" above.
    static std::string ToNoDecimalsPerMinuteUnit(double value, std::string& unitStr);
    // "N0" throughout; the number alone.
    static std::string ToNoDecimalsNoUnit(double value);

    // The unit's short name ("M"), used as it is. A unit outside MILLION..A_LOT is an index error.
    static const std::string& GetShortName(UNIT unit);
    // The localised long name of the unit for a scaled value: the text of its key ("CM_MILLION"), with "S"
    // appended to the key unless the value is exactly 1.
    static std::string GetLongName(double scaledValue, UNIT unit);
};

} // namespace Tamsel::Core::Game::Utils

/*
 * Shortens large amounts to a number and a unit text. The public formatting methods each pass
 * Scale a Style, which sets the decimals and how the unit is written; Scale picks the unit,
 * formats the number and hands the unit text back through `unitStr`. Names come from one table
 * indexed by UNIT, the long ones by way of localisation.
 */
#include "Core/Game/Utils/ExtensionsUtil.h"

#include "Core/Game/Utils/DoubleExtensions.h"
#include "Core/Game/Utils/FloatExtensions.h"
#include "Platform/Localization/Localization.h"

#include <array>
#include <string_view>

namespace Tamsel::Core::Game::Utils {
namespace {

using UNIT = ExtensionsUtil::UNIT;
using Platform::Localization::Localization;

constexpr double FullThreshold = 100'000'000.0;
// Just under 1000, so that a quotient which falls a hair short of 1000 still moves on to the next
// unit.
constexpr double NextUnitThreshold = 999.99999999;
constexpr int UnitCount = static_cast<int>(UNIT::MAX_UNIT);
constexpr std::string_view Sheet = "COMMON";

struct UnitRow {
    const char* shortName;
    const char* longKey;
};

// Indexed by UNIT, so the rows must keep the enum's order; a missing row would shift the later
// ones and leave null pointers at the end. Case matters in the short names: "q" is quadrillion,
// "Q" quintillion.
constexpr std::array<UnitRow, UnitCount> units{{
    {"M", "CM_MILLION"},
    {"B", "CM_BILLION"},
    {"T", "CM_TRILLION"},
    {"q", "CM_QUADRILLION"},
    {"Q", "CM_QUINTILLION"},
    {"s", "CM_SEXTILLION"},
    {"S", "CM_SEPTILLION"},
    {"o", "CM_OCTILLION"},
    {"N", "CM_NONILLION"},
    {"d", "CM_DECILLION"},
    {"U", "CM_UNDECILLION"},
    {"D", "CM_DUODECILLION"},
    {"Td", "CM_TREDECILLION"},
    {"qd", "CM_QUATTORDECILLION"},
    {"Qd", "CM_QUINDECILLION"},
    {"sd", "CM_SEXDECILLION"},
    {"Sd", "CM_SEPTENDECILLION"},
    {"Od", "CM_OCTODECILLION"},
    {"Nd", "CM_NOVEMDECILLION"},
    {"V", "CM_VIGINTILLION"},
    {"Uv", "CM_UNVIGINTILLION"},
    {"Dv", "CM_DUOVIGINTILLION"},
    {"Tv", "CM_TRESVIGINTILLION"},
    {"qv", "CM_QUATTUORVIGINTILLION"},
    {"Qv", "CM_QUINQUAVIGINTILLION"},
    {"sv", "CM_SESVIGINTILLION"},
    {"Sv", "CM_SEPTEMVIGINTILLION"},
    {"Ov", "CM_OCTOVIGINTILLION"},
    {"Nv", "CM_NOVEMVIGINTILLION"},
    {"Tg", "CM_TRIGINTILLION"},
    {"Ut", "CM_UNTRIGINTILLION"},
    {"Dt", "CM_DUOTRIGINTILLION"},
    {"Tt", "CM_TRESTRIGINTILLION"},
    {"qt", "CM_QUATTUORTRIGINTILLION"},
    {"Qt", "CM_QUINQUATRIGINTILLION"},
    {"st", "CM_SESTRIGINTILLION"},
    {"St", "CM_SEPTENTRIGINTILLION"},
    {"Ot", "CM_OCTOTRIGINTILLION"},
    {"Nt", "CM_NOVENTRIGINTILLION"},
    {"[X]", "CM_A_LOT"},
}};

// NONE is -1 and becomes a huge index, which `at` rejects with an exception; callers must sort it
// out first.
const UnitRow& Row(UNIT unit) { return units.at(static_cast<std::size_t>(static_cast<int>(unit))); }

// How one operation writes its number and its unit.
struct Style {
    // Below the threshold: "N2" below 100 when set, else "N0".
    bool decimalsBelowHundred;
    // Number format once the value has been divided down to a unit.
    const char* scaledFormat;
    // The unit text from the unit (NONE below the threshold) and the scaled value.
    std::string (*unitText)(UNIT unit, double scaled);
};

std::string NoUnit(UNIT, double) { return {}; }
std::string ShortName(UNIT unit, double) {
    return unit == UNIT::NONE ? std::string() : ExtensionsUtil::GetShortName(unit);
}
std::string LongName(UNIT unit, double scaled) {
    return unit == UNIT::NONE ? std::string() : ExtensionsUtil::GetLongName(scaled, unit);
}
// ShortName is empty for NONE, so small amounts still get the bare "/sec".
std::string PerSecond(UNIT unit, double scaled) { return ShortName(unit, scaled) + "/sec"; }
std::string PerMinute(UNIT unit, double scaled) { return ShortName(unit, scaled) + "/min"; }

constexpr Style ShortStyle{true, "N3", ShortName};
constexpr Style ShortNoDecimals{false, "N0", ShortName};
constexpr Style ShortNoDecimalsInUnit{true, "N0", ShortName};
constexpr Style LongStyle{true, "N3", LongName};
constexpr Style LongNoDecimals{false, "N0", LongName};
constexpr Style PerSecondStyle{true, "N3", PerSecond};
constexpr Style PerMinuteNoDecimals{false, "N0", PerMinute};
constexpr Style NoDecimalsNoUnit{false, "N0", NoUnit};

// Example with ShortStyle: 1,234,567,890,000 becomes 1,234,567.89 at MILLION, 1,234.56789 at
// BILLION and 1.23456789 at TRILLION, giving "1.235" in English and the unit "T". `unitStr` is
// overwritten on every path, so its earlier content doesn't matter.
std::string Scale(double value, const Style& style, std::string& unitStr) {
    // Negative values of any size also take this branch and are written in full.
    if (value < FullThreshold) {
        unitStr = style.unitText(UNIT::NONE, value);
        return DoubleExtensions::ToDotSeparated(value, style.decimalsBelowHundred && value < 100.0 ? "N2" : "N0");
    }
    double scaled = value / 1'000'000.0;
    int unit = static_cast<int>(UNIT::MILLION);
    // The bound on `unit` keeps it inside the table and ends the loop even for infinity, which no
    // division makes smaller.
    while (scaled >= NextUnitThreshold && unit < static_cast<int>(UNIT::A_LOT)) {
        scaled /= 1000.0;
        ++unit;
    }
    // The localised text stands alone, so the unit is cleared and even the rate styles add no
    // "/sec" or "/min". Values from about 1e123 end up here.
    if (unit == static_cast<int>(UNIT::A_LOT)) {
        unitStr.clear();
        return Localization::GetText(Row(UNIT::A_LOT).longKey, Sheet);
    }
    // The unit text gets the unrounded double; only the number itself is narrowed to float.
    unitStr = style.unitText(static_cast<UNIT>(unit), scaled);
    return FloatExtensions::ToDotSeparated(static_cast<float>(scaled), style.scaledFormat);
}

} // namespace

std::string ExtensionsUtil::ToShortUnit(double value, std::string& unitStr) {
    return Scale(value, ShortStyle, unitStr);
}

std::string ExtensionsUtil::ToShortUnitWithUnits(double value) {
    std::string unit;
    std::string text = Scale(value, ShortStyle, unit);
    return text + unit;
}

std::string ExtensionsUtil::ToShortNoDecimalsUnit(double value, std::string& unitStr) {
    return Scale(value, ShortNoDecimals, unitStr);
}

std::string ExtensionsUtil::ToShortNoDecimalsInUnit(double value, std::string& unitStr) {
    return Scale(value, ShortNoDecimalsInUnit, unitStr);
}

std::string ExtensionsUtil::ToShortNeverDecimalsInUnit(double value, std::string& unitStr) {
    return Scale(value, ShortNoDecimals, unitStr);
}

std::string ExtensionsUtil::ToLongUnit(double value, std::string& unitStr) { return Scale(value, LongStyle, unitStr); }

std::string ExtensionsUtil::ToLongNoDecimalsUnit(double value, std::string& unitStr) {
    return Scale(value, LongNoDecimals, unitStr);
}

std::string ExtensionsUtil::ToPerSecondUnit(double value, std::string& unitStr) {
    return Scale(value, PerSecondStyle, unitStr);
}

std::string ExtensionsUtil::ToNoDecimalsPerMinuteUnit(double value, std::string& unitStr) {
    return Scale(value, PerMinuteNoDecimals, unitStr);
}

std::string ExtensionsUtil::ToNoDecimalsNoUnit(double value) {
    // Scale needs somewhere to write the unit, which NoUnit leaves empty. The scaling still
    // applies: 250,000,000 gives "250".
    std::string unit;
    return Scale(value, NoDecimalsNoUnit, unit);
}

const std::string& ExtensionsUtil::GetShortName(UNIT unit) {
    // Built once on first use and kept for the life of the program, so the returned reference
    // stays valid.
    static const auto names = [] {
        std::array<std::string, UnitCount> result;
        for (std::size_t i = 0; i < units.size(); ++i) result[i] = units[i].shortName;
        return result;
    }();
    return names.at(static_cast<std::size_t>(static_cast<int>(unit)));
}

std::string ExtensionsUtil::GetLongName(double scaledValue, UNIT unit) {
    std::string key = Row(unit).longKey;
    // The comparison is exact: 1,000,000,000 scales to 1 and asks for "CM_BILLION", 2,000,000,000
    // for "CM_BILLIONS". Scale never passes 1 for MILLION, since scaling starts at 100 million.
    if (scaledValue != 1.0) key += "S";
    return Localization::GetText(key, Sheet);
}

} // namespace Tamsel::Core::Game::Utils

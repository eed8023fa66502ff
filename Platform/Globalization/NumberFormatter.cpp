/*
 * Turns floating-point and integer values into text under a culture's number format. Each value
 * first becomes a Digits record, a sign, a digit string and a decimal exponent, so scaling and
 * rounding work on decimal digits rather than on binary fractions. A letter with an optional count
 * then selects the number, percent or currency layout, and other formats are read as custom
 * patterns of placeholders and literals. NaN and infinities are answered before this path, because
 * they have no digits. Rounding comes before the sign is decided, so a negative value that rounds
 * to zero is written without a sign.
 */
#include "Platform/Globalization/NumberFormatter.h"

#include "Platform/Engine/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Platform::Globalization {
namespace {

// Significant digits kept from a double. Fifteen hide binary noise: 0.1 + 0.2 is read as 0.3, not
// as 0.30000000000000004.
constexpr int DoublePrecision = 15;
// A float carries fewer reliable digits, so 0.1f, which widens to about 0.10000000149, still reads
// as 0.1.
constexpr int FloatPrecision = 7;

// A number as decimal digits: 0.d1d2d3... x 10^exponent. No trailing zeros; no digits at all is zero.
struct Digits {
    bool negative = false;
    std::string digits;
    // 123.45 is held as "12345" with exponent 3, and 0.05 as "5" with exponent -1.
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }

    void StripTrailingZeros() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }

    // Rounds half away from zero to `decimals` digits after the point.
    void RoundTo(int decimals) {
        // The number of leading digits that survive. For 123.45 to one decimal it is 3 + 1 = 4, so
        // the fifth digit, a 5, rounds the rest up to "1235", which is 123.5.
        const long keep = static_cast<long>(exponent) + decimals;
        // The first digit lies beyond the place that decides the rounding, so the value becomes
        // zero: 0.004 to one decimal gives -2 + 1 = -1. A result of exactly 0 must go on, since
        // 0.05 still rounds up to 0.1.
        if (keep < 0) {
            digits.clear();
            return;
        }
        if (static_cast<std::size_t>(keep) >= digits.size()) return;
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            long i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            // The carry ran past the first digit, or no digit was kept. With 9.99 to one decimal,
            // "99" turns into "00", then "100" with the exponent raised from 1 to 2, which is 10.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        StripTrailingZeros();
    }

    // The digits before the point ("" when there are none).
    std::string IntegerPart() const {
        std::string text;
        // The exponent says how many digits stand before the point, so stripped zeros are put
        // back: "12" with exponent 5 gives "12000". A zero or negative exponent gives an empty
        // string.
        for (int i = 0; i < exponent; ++i)
            text += static_cast<std::size_t>(i) < digits.size() ? digits[static_cast<std::size_t>(i)] : '0';
        return text;
    }

    // `count` digits after the point, zeros where the number has none.
    std::string FractionPart(int count) const {
        std::string text;
        for (int k = 0; k < count; ++k) {
            // A negative position is a zero between the point and the first digit: 0.05 with two
            // decimals reads positions -1 and 0 and gives "05".
            const long position = static_cast<long>(exponent) + k;
            const bool inside = position >= 0 && static_cast<std::size_t>(position) < digits.size();
            text += inside ? digits[static_cast<std::size_t>(position)] : '0';
        }
        return text;
    }
};

// Expects a finite value. Printing in scientific form does the rounding to `precision` significant
// digits.
Digits FromFloating(double value, int precision) {
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0.0) return d;
    char buffer[64];
    // One digit stands before the point, hence precision - 1 after it.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    // "d.ddddde+XX"
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    // The printed form has one digit before the point while Digits has none, so the exponent is
    // one higher: 1234.5 prints with e+03 and is stored with exponent 4.
    d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    d.StripTrailingZeros();
    return d;
}

Digits FromInteger(long long value) {
    Digits d;
    d.negative = value < 0;
    // The magnitude as unsigned, so that the smallest value has one too.
    const unsigned long long magnitude =
        d.negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    d.digits.assign(buffer, end);
    // Taken before the zeros are stripped, or 1200 would turn into 12: it is stored as "12" with
    // exponent 4.
    d.exponent = static_cast<int>(d.digits.size());
    d.StripTrailingZeros();
    return d;
}

// Cuts groups from the right and joins them in reverse. With sizes {3, 2}, "1234567" is cut into
// "567", "34" and "12" and reads "12,34,567" with a comma as separator.
std::string Group(const std::string& integerDigits, const std::vector<int>& sizes, const std::string& separator) {
    if (sizes.empty() || integerDigits.empty()) return integerDigits;
    std::vector<std::string> groups; // from the right
    std::size_t end = integerDigits.size();
    std::size_t sizeIndex = 0;
    while (end > 0) {
        const int size = sizes[sizeIndex];
        // A size of 0 takes all remaining digits as one group; without this stop the loop would
        // make no progress.
        if (size <= 0) {
            groups.push_back(integerDigits.substr(0, end));
            break;
        }
        const std::size_t start = end > static_cast<std::size_t>(size) ? end - static_cast<std::size_t>(size) : 0;
        groups.push_back(integerDigits.substr(start, end - start));
        end = start;
        // The index stays on the last size, which therefore repeats for the remaining digits.
        if (sizeIndex + 1 < sizes.size()) ++sizeIndex;
    }
    std::string text;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (!text.empty()) text += separator;
        text += *it;
    }
    return text;
}

// The body of "N" and "P": integer digits (at least one), group separators, exactly `decimals` decimals.
std::string FixedBody(const Digits& d, int decimals, const std::vector<int>& groupSizes,
                      const std::string& groupSeparator, const std::string& decimalSeparator) {
    std::string integer = d.IntegerPart();
    // A value below one has no integer digits, so 0.5 would otherwise start with the separator.
    if (integer.empty()) integer = "0";
    std::string text = Group(integer, groupSizes, groupSeparator);
    if (decimals > 0) text += decimalSeparator + d.FractionPart(decimals);
    return text;
}

// Expects a body without sign or symbol. An unlisted pattern number is laid out as pattern 0 of
// the matching sign.
std::string PercentText(const std::string& body, bool negative, const NumberFormatInfo& info) {
    const std::string& sign = info.negativeSign;
    const std::string& percent = info.percentSymbol;
    if (!negative) {
        switch (info.percentPositivePattern) {
        case 1: return body + percent;
        case 2: return percent + body;
        case 3: return percent + " " + body;
        default: return body + " " + percent;
        }
    }
    switch (info.percentNegativePattern) {
    case 1: return sign + body + percent;
    case 2: return sign + percent + body;
    case 3: return percent + sign + body;
    default: return sign + body + " " + percent;
    }
}

// Takes an unsigned body, as PercentText does. The caller passes `negative` as false for a value
// that rounded to zero, which keeps parentheses or a minus sign off it.
std::string CurrencyText(const std::string& body, bool negative, const NumberFormatInfo& info) {
    const std::string& sign = info.negativeSign;
    const std::string& symbol = info.currencySymbol;
    if (!negative) {
        switch (info.currencyPositivePattern) {
        case 1: return body + symbol;
        case 2: return symbol + " " + body;
        case 3: return body + " " + symbol;
        default: return symbol + body;
        }
    }
    switch (info.currencyNegativePattern) {
    case 0: return "(" + symbol + body + ")";
    case 2: return symbol + sign + body;
    case 3: return symbol + body + sign;
    case 5: return sign + body + symbol;
    case 8: return sign + body + " " + symbol;
    case 9: return sign + symbol + " " + body;
    default: return sign + symbol + body;
    }
}

// A standard format: a letter and an optional count of up to two digits.
struct Standard {
    char letter;
    std::optional<int> count;
};

// "N2" gives the letter N and count 2, while "N" leaves the count empty so that the culture's
// default applies. "#,0" and "N100" give nothing and are then read as custom patterns. Any ASCII
// letter is accepted here; FormatDigits decides which ones it knows.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) return std::nullopt;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    if (format.size() == 1) return Standard{letter, std::nullopt};
    int count = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + (c - '0');
    }
    return Standard{letter, count};
}

// The number written in full with a plain point and no groups: the answer for a format we do not know.
std::string PlainText(Digits d, const NumberFormatInfo& info) {
    // Just enough decimals to show each stored digit: 12.345 has five digits and exponent 2, so
    // three. For 1200 the difference is negative and is raised to 0.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    std::string text = FixedBody(d, decimals, {}, "", info.numberDecimalSeparator);
    return d.negative && !d.IsZero() ? info.negativeSign + text : text;
}

struct CustomPattern {
    std::string prefix;
    std::string suffix;
    int minimumIntegerDigits = 0;
    bool grouping = false;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
    bool percent = false;
};

// Reads the format once from left to right, moving from prefix to number to suffix and never back.
// "#,##0.0#" yields grouping, at least one integer digit, and one to two decimals.
CustomPattern ParseCustom(std::string_view format, const NumberFormatInfo& info) {
    CustomPattern pattern;
    enum class Place { Prefix, Number, Suffix } place = Place::Prefix;
    bool inFraction = false;
    bool seenZero = false;
    bool pendingComma = false;
    auto literal = [&](std::string_view text) {
        // The first literal after the placeholders ends the number. Placeholder characters that
        // follow it are copied as text, because the number is written only once.
        if (place == Place::Number) place = Place::Suffix;
        (place == Place::Prefix ? pattern.prefix : pattern.suffix) += text;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool placeholder = c == '0' || c == '#' || c == '.' || c == ',';
        if (placeholder && place != Place::Suffix) {
            place = Place::Number;
            if (c == '.') {
                inFraction = true;
            } else if (c == ',') {
                // A comma only counts once another integer placeholder follows it, so "0,.0" does
                // not turn grouping on.
                if (!inFraction) pendingComma = true;
            } else if (inFraction) {
                ++pattern.maximumDecimals;
                // The last '0' sets the minimum, including any '#' before it: "0.0#0" demands
                // three decimals.
                if (c == '0') pattern.minimumDecimals = pattern.maximumDecimals;
            } else {
                if (pendingComma) pattern.grouping = true;
                pendingComma = false;
                if (c == '0') seenZero = true;
                // Places count from the first '0' onwards, so "#00" asks for two digits and "0##"
                // for three.
                if (seenZero) ++pattern.minimumIntegerDigits;
            }
        } else if (c == '%') {
            // The symbol is written where it stands in the pattern, and the flag makes
            // FormatCustom scale the value by a hundred. A quoted or escaped '%' does not reach
            // this branch.
            pattern.percent = true;
            literal(info.percentSymbol);
        } else if (c == '\\' && i + 1 < format.size()) {
            // The character after the backslash is copied as it is and skipped. A backslash at the
            // very end has nothing to escape and is written itself.
            literal(format.substr(++i, 1));
        } else if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text.
            const std::size_t end = close == std::string_view::npos ? format.size() : close;
            literal(format.substr(i + 1, end - i - 1));
            i = end;
        } else {
            literal(format.substr(i, 1));
        }
    }
    return pattern;
}

std::string FormatCustom(Digits d, std::string_view format, const NumberFormatInfo& info) {
    const CustomPattern pattern = ParseCustom(format, info);
    // Raising the exponent by two multiplies by a hundred without arithmetic error: 0.256 becomes
    // 25.6. It must precede the rounding, whose decimals belong to the scaled value. Zero is left
    // out, as a raised exponent would give it extra integer zeros.
    if (pattern.percent && !d.IsZero()) d.exponent += 2;
    d.RoundTo(pattern.maximumDecimals);
    std::string integer = d.IntegerPart();
    // Padding comes before grouping so that the added zeros are grouped too: 5 under "0,000"
    // becomes "0005" and, with a comma separator, "0,005".
    if (static_cast<int>(integer.size()) < pattern.minimumIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(pattern.minimumIntegerDigits) - integer.size(), '0');
    if (pattern.grouping) integer = Group(integer, info.numberGroupSizes, info.numberGroupSeparator);
    // Starts at the maximum length and drops trailing zeros down to the minimum: 1.5 under "0.0#"
    // goes from "50" to "5".
    std::string fraction = d.FractionPart(pattern.maximumDecimals);
    while (static_cast<int>(fraction.size()) > pattern.minimumDecimals && fraction.back() == '0') fraction.pop_back();
    std::string text = pattern.prefix + integer;
    if (!fraction.empty()) text += info.numberDecimalSeparator + fraction;
    text += pattern.suffix;
    // The sign goes before the prefix, outside any literal text. Testing for zero after rounding
    // makes -0.004 under "0.00" read as zero without a sign.
    return d.negative && !d.IsZero() ? info.negativeSign + text : text;
}

// Takes its own copy of the digits, since scaling and rounding change them.
std::string FormatDigits(Digits d, std::string_view format, const NumberFormatInfo& info) {
    const std::optional<Standard> standard = ParseStandard(format);
    if (!standard) return FormatCustom(std::move(d), format, info);
    switch (standard->letter) {
    case 'N':
    case 'n': {
        const int decimals = standard->count.value_or(info.numberDecimalDigits);
        d.RoundTo(decimals);
        std::string body =
            FixedBody(d, decimals, info.numberGroupSizes, info.numberGroupSeparator, info.numberDecimalSeparator);
        return d.negative && !d.IsZero() ? info.negativeSign + body : body;
    }
    case 'P':
    case 'p': {
        const int decimals = standard->count.value_or(info.percentDecimalDigits);
        if (!d.IsZero()) d.exponent += 2;
        // Decimals are counted on the percentage, not on the fraction: 0.12345 with "P1" is
        // rounded as 12.345 and leaves 12.3.
        d.RoundTo(decimals);
        std::string body =
            FixedBody(d, decimals, info.percentGroupSizes, info.percentGroupSeparator, info.percentDecimalSeparator);
        return PercentText(body, d.negative && !d.IsZero(), info);
    }
    case 'C':
    case 'c': {
        // Without a count the culture decides, so under "ja-JP", with 0 digits, 1234.5 is rounded
        // to 1235.
        const int decimals = standard->count.value_or(info.currencyDecimalDigits);
        d.RoundTo(decimals);
        std::string body =
            FixedBody(d, decimals, info.currencyGroupSizes, info.currencyGroupSeparator, info.currencyDecimalSeparator);
        return CurrencyText(body, d.negative && !d.IsZero(), info);
    }
    default:
        // An unknown letter is logged but still yields a readable number, so a bad format does not
        // stop the caller.
        Engine::Log::Error("#Format# Unsupported number format \"" + std::string(format) + "\"");
        return PlainText(std::move(d), info);
    }
}

// Must run before FromFloating: an infinity prints no digits there and would be taken for zero.
// The format has no influence on these texts.
std::optional<std::string> NonFinite(double value, const NumberFormatInfo& info) {
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    return std::nullopt;
}

} // namespace

std::string NumberFormatter::Format(double value, std::string_view format, const NumberFormatInfo& info) {
    if (auto text = NonFinite(value, info)) return *text;
    return FormatDigits(FromFloating(value, DoublePrecision), format, info);
}

std::string NumberFormatter::Format(float value, std::string_view format, const NumberFormatInfo& info) {
    if (auto text = NonFinite(value, info)) return *text;
    return FormatDigits(FromFloating(value, FloatPrecision), format, info);
}

// Integers skip the significant-digit limit, so every digit of a long long is kept.
std::string NumberFormatter::Format(long long value, std::string_view format, const NumberFormatInfo& info) {
    return FormatDigits(FromInteger(value), format, info);
}

} // namespace Platform::Globalization

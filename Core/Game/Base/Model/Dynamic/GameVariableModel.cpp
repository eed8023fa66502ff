/*
 * Reads the text of a server variable as a whole number, a string, a date, a decimal number or an
 * image. Each getter first has IsOfType compare the type word, then hands the text to a parser
 * that answers with nothing rather than a partial result. That empty answer becomes one logged
 * error and the caller's default. The image getter parses no text: it depends on SetFinalImage
 * having been called before it.
 */
#include "Core/Game/Base/Model/Dynamic/GameVariableModel.h"

#include "Core/Game/Base/Model/Dynamic/GameVariableType.h"
#include "Platform/Engine/Log.h"

#include <charconv>
#include <chrono>
#include <optional>

namespace Tamsel::Core::Game::Base::Model {

namespace {

using Platform::Engine::Log;

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::int64_t> ParseLong(std::string_view text) {
    text = Trimmed(text);
    std::string number;
    // std::from_chars accepts a leading minus but no plus, so a plus is dropped here and a minus
    // is carried over: " +42 " is parsed as "42".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') number += '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Refuses a second sign, a blank after the sign and a decimal point, so "+-5" and "4.0" give
    // nothing.
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    number += text;
    std::int64_t value = 0;
    const char* end = number.data() + number.size();
    auto [stop, error] = std::from_chars(number.data(), end, value);
    // With only digits left, this catches a number outside the 64-bit range, such as
    // 9223372036854775808.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The number without its group separators, or nothing when it is not of the accepted form.
std::optional<std::string> PlainNumber(std::string_view text) {
    text = Trimmed(text);
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    bool digits = false;
    // A comma counts only after a first digit and its position is not checked: "1,234" and "12,34"
    // both become "1234", while ",5" is refused.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits)); ++i) {
        if (text[i] == ',') continue;
        plain += text[i];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            plain += text[i];
            digits = true;
        }
    }
    // At least one digit must stand before or after the point: "5." and ".5" pass, "." and a lone
    // sign do not.
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        // An exponent mark needs a digit of its own, so "1e" and "1e+" are refused.
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i];
    }
    if (i != text.size()) return std::nullopt;
    return plain;
}

// Going through PlainNumber first keeps out the words "inf" and "nan", which std::from_chars would
// accept. A value too large for a double, such as "1e999", gives nothing.
std::optional<double> ParseDouble(std::string_view text) {
    std::optional<std::string> plain = PlainNumber(text);
    if (!plain) return std::nullopt;
    double value = 0.0;
    const char* end = plain->data() + plain->size();
    auto [stop, error] = std::from_chars(plain->data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// "yyyy-MM-dd hh:mm" exactly, on the 24-hour clock.
std::optional<Platform::DateTime> ParseDateTime(std::string_view text) {
    // In this pattern "d" stands for a digit and every other character for itself. Equal lengths
    // are checked first, which keeps text[i] in range and rules out surrounding blanks.
    constexpr std::string_view shape = "dddd-dd-dd dd:dd";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !IsDigit(text[i]) : text[i] != shape[i]) return std::nullopt;
    auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                           std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                           std::chrono::day(static_cast<unsigned>(number(8, 2)))};
    const int hours = number(11, 2);
    const int minutes = number(14, 2);
    // The shape admits impossible values, so the calendar and clock are checked before the
    // conversion: "2023-02-29 10:00" and "2024-01-01 24:00" both give nothing.
    if (!date.ok() || hours > 23 || minutes > 59) return std::nullopt;
    return Platform::DateTime(std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hours) +
                              std::chrono::minutes(minutes));
}

} // namespace

// The `asWhat` word only serves the message; the decision rests on an exact, case-sensitive match
// of the type word.
bool GameVariableModel::IsOfType(std::string_view expected, std::string_view asWhat) const {
    if (Type == expected) return true;
    Log::Error("Trying to read " + Name + " as an " + std::string(asWhat) + " variable, it's of type " + Type +
               ". Returning default value");
    return false;
}

void GameVariableModel::LogUnparsable() const {
    Log::Error("Unable to parse server value for " + Name + ", returning provided default value.");
}

std::int64_t GameVariableModel::GetAsLong(std::int64_t defaultValue) const {
    if (!IsOfType(GameVariableType::TYPE_LONG, "int")) return defaultValue;
    if (std::optional<std::int64_t> value = ParseLong(Value)) return *value;
    LogUnparsable();
    return defaultValue;
}

// Any text is a valid string, so an empty value is returned as it is and not replaced by the
// default.
std::string GameVariableModel::GetAsString(std::string defaultValue) const {
    if (!IsOfType(GameVariableType::TYPE_STRING, "string")) return defaultValue;
    return Value;
}

Platform::DateTime GameVariableModel::GetAsDateTime(Platform::DateTime defaultValue) const {
    if (!IsOfType(GameVariableType::TYPE_DATETIME, "DateTime")) return defaultValue;
    if (std::optional<Platform::DateTime> value = ParseDateTime(Value)) return *value;
    LogUnparsable();
    return defaultValue;
}

double GameVariableModel::GetAsDouble(double defaultValue) const {
    if (!IsOfType(GameVariableType::TYPE_FLOAT, "double")) return defaultValue;
    if (std::optional<double> value = ParseDouble(Value)) return *value;
    LogUnparsable();
    return defaultValue;
}

GameVariableModel::SpritePtr GameVariableModel::GetAsSprite(SpritePtr defaultValue) const {
    if (!IsOfType(GameVariableType::TYPE_IMAGE, "sprite")) return defaultValue;
    // The pointer stays null until an image is stored, and until then each read logs and yields
    // the default.
    if (image) return image;
    Log::Error("Unable to download image for " + Name + ", returning provided default value.");
    return defaultValue;
}

} // namespace Tamsel::Core::Game::Base::Model

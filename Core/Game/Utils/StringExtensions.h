#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Tamsel::Core::Game::Utils {

// The member names of an enumeration, for StringExtensions::ToEnum: a specialisation gives
// `static std::span<const std::pair<std::string_view, T>> Members()`.
template <class T>
struct EnumMembers;

// Conversions of texts.
class StringExtensions {
public:
    // Words split by "_": "_" before an upper-case letter that follows a lower-case one, and in place of
    // white space, for every character but the first and the last ("OnLevelUp" gives "On_Level_Up", "big event"
    // gives "big_event"). Letters are ASCII; other bytes are copied. A text of fewer than two characters
    // comes back unchanged.
    static std::string ToDashSeparated(std::string_view text);

    // The member named by the text as it is, or else by its upper-case form, or else by its lower-case form;
    // the default for no text or no such member.
    template <class T>
    static T ToEnum(std::optional<std::string_view> text, T defaultValue) {
        if (!text) return defaultValue;
        for (const std::string& candidate : {std::string(*text), ToUpper(*text), ToLower(*text)})
            for (const auto& [name, member] : EnumMembers<T>::Members())
                if (name == candidate) return member;
        return defaultValue;
    }

    // The format with each "{i}" replaced by the i-th value, literally: a value is never read as a format, and
    // a placeholder without a value stays as it is.
    static std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string_view> values);

    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

} // namespace Tamsel::Core::Game::Utils

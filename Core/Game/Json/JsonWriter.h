#pragma once

#include "Core/Game/Json/JsonCursor.h"
#include "Core/Game/Json/JsonSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel::Json {

// Writes compact JSON text as it is told: values, and objects and arrays opened and closed in order. Codecs
// call it; it checks nothing about nesting.
//
// Numbers: integers exactly; floats and doubles as the shortest text that reads back to the same value, with
// ".0" on whole numbers (0.1f is "0.1", 2.0f is "2.0"). NaN and the infinities have no JSON form: writing one
// fails the write, as the readers refuse them (a money of "NaN" would play on and spread). Strings: UTF-8,
// with invalid bytes written as U+FFFD.
class Writer : public JsonCursor {
public:
    explicit Writer(const JsonSettings& settings);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    const JsonSettings& Settings() const { return *settings; }
    bool TypeNames() const { return typeNames; }
    bool SkipNulls() const { return settings->skipNulls; }

    // Turns type names off until the returned scope ends (values written with the library's defaults).
    class [[nodiscard]] NoTypeNames {
    public:
        explicit NoTypeNames(Writer& w) : w(w), was(w.typeNames) { w.typeNames = false; }
        ~NoTypeNames() { w.typeNames = was; }
        NoTypeNames(const NoTypeNames&) = delete;
        NoTypeNames& operator=(const NoTypeNames&) = delete;

    private:
        Writer& w;
        bool was;
    };

    std::string Take() { return std::move(out); }

    // The number texts used above, for converters that write numbers as strings ("NaN", "Infinity" and
    // "-Infinity" for the values that have no JSON form).
    static std::string FloatText(float value);
    static std::string DoubleText(double value);
    // Fails the write for a number that is not finite.
    [[noreturn]] void NonFinite(const std::string& text) const;

private:
    void Separate();
    // A value's text as it stands.
    void Raw(std::string_view text);

    const JsonSettings* settings;
    bool typeNames;
    bool needComma = false;
    bool afterKey = false;
    std::string out;
};

} // namespace Tamsel::Json

#pragma once

#include "Platform/Fields/Fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Settings {

// The one reader of settings files: Data/Settings/<name>.json, a JSON object with a key per field of a
// settings record (a record with DescribeFields, see Platform/Fields/Fields.h). A key the file leaves out
// keeps the record's default; an unknown key, a value of the wrong type or outside its rules, or a file that
// is missing or not JSON refuses the whole file, with a message naming the file and the key. Settings files
// hold no references to scene objects.
class SettingsFile {
public:
    // Read from the data folder; a refused file is logged as an error ("#Settings# ...") and gives nullopt.
    template <class T>
    static std::optional<T> Load(std::string_view name) {
        std::string error;
        std::optional<T> settings = Load<T>(name, error);
        if (!settings) LogRefusal(error);
        return settings;
    }

    // The same, with the message handed back instead of logged.
    template <class T>
    static std::optional<T> Load(std::string_view name, std::string& error) {
        std::string label;
        std::optional<std::string> text = ReadText(name, label, error);
        if (!text) return std::nullopt;
        return Parse<T>(*text, label, error);
    }

    // A settings text; `label` names it in the message.
    template <class T>
    static std::optional<T> Parse(std::string_view text, std::string_view label, std::string& error) {
        T settings{};
        if (!ReadInto(text, label, &settings, Fields::DescriptionOf<T>(), error)) return std::nullopt;
        return settings;
    }

    // "Data/Settings/<name>.json", as messages name the file.
    static std::string Label(std::string_view name);

private:
    static std::optional<std::string> ReadText(std::string_view name, std::string& label, std::string& error);
    static bool ReadInto(std::string_view text, std::string_view label, void* record, const Fields::FieldSet& fields,
                         std::string& error);
    static void LogRefusal(const std::string& error);
};

} // namespace Platform::Settings

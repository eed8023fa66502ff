#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Engine {

// The key-value preferences store: integers, floats and texts by key, kept in one file under the app's data
// folder. Every change is written through at once, atomically (a temporary file renamed over the old one),
// so a crash never leaves half a file. A value read as the wrong type gives the default.
class Preferences {
public:
    // Reads the file when it exists; an unreadable file is kept aside (".corrupt") and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store now; false when the file cannot be written (the values stay in memory).
    bool Save();

    const std::filesystem::path& file() const { return path; }

    // The default file: "prefs.json" in the app's data folder.
    static std::filesystem::path DefaultFile();

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Changed();

    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
};

} // namespace Platform::Engine

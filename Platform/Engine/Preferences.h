#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Engine {

// The key-value preferences store: integers, floats and texts by key, kept in one file under the app's data
// folder, readable by the player alone (it holds the login credential). Every change is written through at
// once, atomically (a temporary file renamed over the old one), and then to a last good copy beside it
// (".bak"), so a crash never leaves half a file and a file damaged later is restored from the copy. A value
// read as the wrong type gives the default, except that an integer reads as text too (a hand-edited id).
// An integer in the file past the range of int is refused by GetInt, never wrapped.
class Preferences {
public:
    // The cap on the file's size: the cached game-data bundle is its largest value.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} << 20;

    // Reads the file when it exists. A damaged file (unreadable, not a JSON object, past the cap) is kept
    // aside (".corrupt", then ".corrupt-2" ...) and the store is restored from the last good copy; with no
    // good copy it starts empty and Damaged() says so.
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
    std::filesystem::path BackupFile() const;
    // The file was damaged and no good copy was left: every value (the player's id among them) is lost.
    bool Damaged() const { return damaged; }
    // The file was damaged and its values came back from the last good copy.
    bool Restored() const { return restored; }

    // The default file: "prefs.json" in the app's data folder.
    static std::filesystem::path DefaultFile();

private:
    // Integers are kept as read, so that one past the range of int is refused where it is asked for.
    using Value = std::variant<std::int64_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    void Load();
    // The values of a file, or nullopt with the reason.
    static std::optional<Values> Read(const std::filesystem::path& file, std::string& error);
    void KeepAside() const;
    void Changed();

    std::filesystem::path path;
    Values values;
    bool damaged = false;
    bool restored = false;
};

} // namespace Platform::Engine

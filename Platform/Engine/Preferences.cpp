/*
 * Loads a map of typed values from a JSON file and writes the whole map back after every change.
 * Construction runs Load, which takes the main file if Read accepts it, otherwise the backup,
 * otherwise nothing. Getters look in the map and never touch the disk. Setters and deletions alter
 * the map and go through Changed to Save, which writes the main file and then the backup.
 */
#include "Platform/Engine/Preferences.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

namespace Platform::Engine {

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) { Load(); }

std::filesystem::path Preferences::DefaultFile() { return Application::persistentDataPath() / "prefs.json"; }

std::filesystem::path Preferences::BackupFile() const {
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

std::optional<Preferences::Values> Preferences::Read(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> text = ReadFile(file, MaxFileBytes, &error);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value. Empty text does too,
    // which is why the message tells the two apart.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        error = "the file " + file.string() + (text->empty() ? " is empty" : " is not JSON");
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the file " + file.string() + " holds no JSON object";
        return std::nullopt;
    }
    Values read;
    // Booleans, nulls, arrays and objects are skipped, so the next Save writes the file without
    // them.
    for (auto& [key, entry] : json.items()) {
        // A number above INT64_MAX does not fit the signed type, so its digits are kept as text:
        // 9223372036854775808 stays readable through GetString, while GetInt gives its default.
        if (entry.is_number_unsigned() && entry.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            read[key] = entry.dump();
        else if (entry.is_number_integer())
            read[key] = entry.get<std::int64_t>();
        else if (entry.is_number_float())
            read[key] = entry.get<float>();
        else if (entry.is_string())
            read[key] = entry.get<std::string>();
        else
            continue;
        // This only reports: 3000000000 is logged but stays in the map, so GetString can return it
        // and Save writes it back unchanged.
        const std::int64_t* integer = std::get_if<std::int64_t>(&read[key]);
        if (!integer || (*integer >= INT_MIN && *integer <= INT_MAX)) continue;
        Log::Error("#Prefs# the preference \"" + key + "\" holds " + std::to_string(*integer) +
                   ", past the range of an integer: it is refused");
    }
    return read;
}

void Preferences::KeepAside() const {
    std::filesystem::path stem = path;
    stem += ".corrupt";
    std::filesystem::path aside = stem;
    std::error_code error;
    // Finds a free name: with ".corrupt" and ".corrupt-2" taken, the file goes to ".corrupt-3".
    // The bound on n keeps the search finite.
    for (int n = 2; std::filesystem::exists(aside, error) && n < 1000; ++n) {
        aside = stem;
        aside += "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, error);
    if (error)
        Log::Error("#Prefs# the damaged preferences file " + path.string() +
                   " cannot be kept aside: " + error.message());
    else
        Log::Warning("#Prefs# the damaged preferences file " + path.string() + " is kept as " + aside.string());
}

void Preferences::Load() {
    std::error_code error;
    const bool present = std::filesystem::exists(path, error);
    const bool backedUp = std::filesystem::exists(BackupFile(), error);
    // Having neither file is a first start, not damage: the store is empty and both flags stay
    // false.
    if (!present && !backedUp) return;
    std::string reason = "the file " + path.string() + " is missing";
    if (present) {
        if (std::optional<Values> read = Read(path, reason)) {
            values = std::move(*read);
            return;
        }
        // Moved away before anything is saved, since Save writes to this same path and would
        // replace the damaged content.
        KeepAside();
    }
    std::string backupReason = "there is no copy at " + BackupFile().string();
    if (backedUp) {
        if (std::optional<Values> read = Read(BackupFile(), backupReason)) {
            values = std::move(*read);
            restored = true;
            Log::Warning("#Prefs# " + reason + "; the preferences are restored from the last good copy " +
                         BackupFile().string());
            // Writes the main file again at once, so that the next start need not fall back to the
            // copy.
            Save();
            return;
        }
    }
    damaged = true;
    Log::Error("#Prefs# " + reason + ", and " + backupReason +
               ": every preference starts anew, the player's id on this device among them");
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const std::int64_t* v = std::get_if<std::int64_t>(&it->second);
    if (!v || *v < INT_MIN || *v > INT_MAX) return defaultValue;
    return static_cast<int>(*v);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // There is no conversion from integers: a hand-written 2 in the file gives the default here,
    // while 2.0 gives 2.
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    if (const std::int64_t* integer = std::get_if<std::int64_t>(&it->second)) return std::to_string(*integer);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void Preferences::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), std::int64_t{value});
    Changed();
}

void Preferences::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), value);
    Changed();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    Changed();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    // Returns before Changed, so deleting an absent key writes nothing.
    if (it == values.end()) return;
    values.erase(it);
    Changed();
}

// The backup is emptied too, since Save writes both files.
void Preferences::DeleteAll() {
    values.clear();
    Changed();
}

void Preferences::Changed() { Save(); }

// Bytes that are not valid UTF-8 are replaced in the output rather than making dump throw.
bool Preferences::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const std::int64_t* i = std::get_if<std::int64_t>(&value))
            json[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            json[key] = static_cast<double>(*f);
        else
            json[key] = std::get<std::string>(value);
    }
    // A float written as 2.0 must come back as a float, not an int: dump keeps the ".0".
    std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Stopping here leaves the backup at its previous content, which Load can still use.
    if (!WriteFileAtomic(path, text, PrivateFileMode)) {
        Log::Error("#Prefs# cannot write preferences file " + path.string());
        return false;
    }
    // Written after the file itself: one of the two is always whole and current or one change behind.
    if (!WriteFileAtomic(BackupFile(), text, PrivateFileMode))
        Log::Warning("#Prefs# cannot write the last good copy " + BackupFile().string());
    return true;
}

} // namespace Platform::Engine

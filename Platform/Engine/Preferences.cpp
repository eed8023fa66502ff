#include "Platform/Engine/Preferences.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Platform::Engine {

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) { Load(); }

std::filesystem::path Preferences::DefaultFile() { return Application::persistentDataPath() / "prefs.json"; }

void Preferences::Load() {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    auto text = ReadFile(path);
    try {
        if (!text) throw std::runtime_error("cannot read");
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, entry] : json.items()) {
            if (entry.is_number_integer())
                values[key] = entry.get<int>();
            else if (entry.is_number_float())
                values[key] = entry.get<float>();
            else if (entry.is_string())
                values[key] = entry.get<std::string>();
        }
    } catch (const std::exception& e) {
        values.clear();
        auto aside = path;
        aside += ".corrupt";
        std::filesystem::rename(path, aside, error);
        Log::Error("#Prefs# unreadable preferences file " + path.string() + " kept as " + aside.string() + ": " +
                   e.what());
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void Preferences::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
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
    if (it == values.end()) return;
    values.erase(it);
    Changed();
}

void Preferences::DeleteAll() {
    values.clear();
    Changed();
}

void Preferences::Changed() { Save(); }

bool Preferences::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            json[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            json[key] = static_cast<double>(*f);
        else
            json[key] = std::get<std::string>(value);
    }
    // A float written as 2.0 must come back as a float, not an int: dump keeps the ".0".
    std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomic(path, text)) {
        Log::Error("#Prefs# cannot write preferences file " + path.string());
        return false;
    }
    return true;
}

} // namespace Platform::Engine

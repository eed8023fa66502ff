/*
 * Looks up texts in the current language's table, which is read from a JSON resource on first use
 * and kept in one process-wide state. Lookups go through CurrentTable, which loads on demand,
 * while SwitchLanguage reads the new table first and only then replaces the state, stores the
 * choice and tells the listeners. Sheets are sorted once at reading, so a lookup without a sheet
 * just takes the first hit.
 */
#include "Platform/Localization/Localization.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Platform::Localization {
namespace {

using Engine::Log;

struct Sheet {
    std::string name;
    std::unordered_map<std::string, std::string> texts;
};

// The sheets of one language, in the order a lookup without a sheet tries them.
using Table = std::vector<Sheet>;

constexpr std::array<std::string_view, 6> sheetOrder{"UI", "COMMON", "ZONES", "CASES", "DIALOG", "CHARACTERS"};

// The position in sheetOrder: "UI" gives 0 and "COMMON" 1. An unknown name gives 6, as find then
// returns end(), and so ranks after the known ones.
std::size_t SheetRank(const std::string& name) {
    auto it = std::find(sheetOrder.begin(), sheetOrder.end(), name);
    return static_cast<std::size_t>(it - sheetOrder.begin());
}

struct State {
    LanguageCode current = LanguageCode::EN;
    std::optional<Table> table; // the current language's, once read
    // Held by shared_ptr so that a listener that removes itself while running stays alive through
    // the snapshot in SwitchLanguage.
    std::vector<std::pair<int, std::shared_ptr<Localization::LanguageChangedListener>>> listeners;
    int nextListenerId = 1;
    Engine::Preferences* preferences = nullptr;
};

// A function-local static is built at the first call, so it is ready whichever caller comes first.
State& GetState() {
    static State state;
    return state;
}

std::string ResourcePath(LanguageCode code) { return "Localization/" + std::string(ToString(code)); }

// The language's table; nullopt, with the reason logged, when it is missing or not a table.
std::optional<Table> ReadTable(LanguageCode code) {
    const std::string path = ResourcePath(code);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        Log::Error("#Localization# No table for language " + std::string(ToString(code)) + " (" + path + ")");
        return std::nullopt;
    }
    // The last argument turns off exceptions: malformed JSON comes back as a discarded value,
    // which the next check catches.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("#Localization# The table " + path + " is not a JSON object of sheets");
        return std::nullopt;
    }
    Table table;
    for (const auto& [sheetName, entries] : root.items()) {
        if (!entries.is_object()) {
            Log::Warning("#Localization# " + path + ": sheet " + sheetName + " is not an object; skipped");
            continue;
        }
        Sheet sheet{sheetName, {}};
        for (const auto& [key, value] : entries.items()) {
            if (value.is_string())
                sheet.texts.emplace(key, value.get<std::string>());
            else
                Log::Warning("#Localization# " + path + ": " + sheetName + "/" + key + " is not a text; skipped");
        }
        table.push_back(std::move(sheet));
    }
    // Known sheets come by rank and the others by name. Sheets COMMON, UI and ZZZ rank 1, 0 and 6,
    // so they end up as UI, COMMON, ZZZ.
    std::stable_sort(table.begin(), table.end(), [](const Sheet& a, const Sheet& b) {
        const std::size_t ra = SheetRank(a.name), rb = SheetRank(b.name);
        return ra != rb ? ra < rb : a.name < b.name;
    });
    return table;
}

// A failed read is kept as an empty table, so the error is logged once rather than at each lookup,
// and keys come back as texts until a switch or Reset. The reference holds only until the table is
// replaced.
const Table& CurrentTable() {
    State& state = GetState();
    if (!state.table) state.table = ReadTable(state.current).value_or(Table{});
    return *state.table;
}

const std::string* Find(const Sheet& sheet, std::string_view key) {
    auto it = sheet.texts.find(std::string(key));
    return it == sheet.texts.end() ? nullptr : &it->second;
}

} // namespace

std::string Localization::GetText(std::string_view key, std::string_view sheet) {
    for (const Sheet& s : CurrentTable())
        if (s.name == sheet) {
            // Sheet names are unique within a table, so a miss here is final and no other sheet is
            // tried.
            const std::string* text = Find(s, key);
            return text ? *text : std::string(key);
        }
    return std::string(key);
}

bool Localization::HasText(std::string_view key, std::string_view sheet) {
    for (const Sheet& s : CurrentTable())
        if (s.name == sheet) return Find(s, key) != nullptr;
    return false;
}

std::string Localization::GetText(std::string_view key) {
    for (const Sheet& s : CurrentTable())
        if (const std::string* text = Find(s, key)) return *text;
    return std::string(key);
}

LanguageCode Localization::CurrentLanguage() { return GetState().current; }

// Asks only whether each resource resolves, without parsing it, so a listed language can still be
// refused by SwitchLanguage.
std::vector<LanguageCode> Localization::Languages() {
    std::vector<LanguageCode> languages;
    for (LanguageCode code : AllLanguageCodes())
        if (Engine::Resources::Resolve(ResourcePath(code))) languages.push_back(code);
    return languages;
}

bool Localization::SwitchLanguage(LanguageCode code) {
    // Read into a local before the state is touched, so that a failure leaves the current language
    // and its table as they were.
    std::optional<Table> table = ReadTable(code);
    if (!table) return false;
    State& state = GetState();
    // Must be worked out before current is overwritten. Switching to the same language still
    // rereads the table and stores the name, but tells nobody.
    const bool changed = state.current != code;
    state.current = code;
    state.table = std::move(table);
    if (state.preferences) state.preferences->SetString(LanguagePreferenceKey, ToString(code));
    if (!changed) return true;
    // A snapshot: a listener may add or remove listeners.
    auto listeners = state.listeners;
    // The state is complete by now, so a listener that calls GetText gets the new language. One
    // removed during this round is still called in it.
    for (const auto& entry : listeners) (*entry.second)(code);
    return true;
}

void Localization::SetPreferences(Engine::Preferences* store) { GetState().preferences = store; }

std::string Localization::StoredLanguage() {
    const Engine::Preferences* store = GetState().preferences;
    return store ? store->GetString(LanguagePreferenceKey) : std::string();
}

int Localization::AddLanguageChangedListener(LanguageChangedListener listener) {
    State& state = GetState();
    const int id = state.nextListenerId++;
    state.listeners.emplace_back(id, std::make_shared<LanguageChangedListener>(std::move(listener)));
    return id;
}

void Localization::RemoveLanguageChangedListener(int id) {
    auto& listeners = GetState().listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& e) { return e.first == id; }),
                    listeners.end());
}

// Listeners, their ids and the preferences store are kept; only the language and its table go
// back.
void Localization::Reset() {
    State& state = GetState();
    state.current = LanguageCode::EN;
    state.table.reset();
}

} // namespace Platform::Localization

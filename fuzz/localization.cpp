// Arbitrary bytes as the English localisation table, read as the game reads it (a resource under the data
// folder). Whatever the bytes, the switch to the language either refuses the table or takes it, and a table
// taken gives every text of its sheets by key and sheet, and fills its placeholders without crashing.
#include "Platform/Common/Placeholders.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using Platform::Localization::LanguageCode;
using Platform::Localization::Localization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("brovan-fuzz-localization-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Localization");
        Platform::Engine::Application::SetDataPath(path);
        Platform::Engine::Log::SetConsoleEnabled(false);
        return path;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / "Localization" / "EN.json", std::ios::binary | std::ios::trunc) << text;

    Localization::Reset();
    const bool taken = Localization::SwitchLanguage(LanguageCode::EN);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (taken != (!root.is_discarded() && root.is_object())) std::abort();
    if (!taken) return 0;
    for (const auto& [sheet, entries] : root.items()) {
        if (!entries.is_object()) continue;
        for (const auto& [key, value] : entries.items()) {
            if (!value.is_string()) continue;
            const std::string found = Localization::GetText(key, sheet);
            if (found != value.get_ref<const std::string&>()) std::abort();
            (void)Localization::GetText(key);
            (void)Platform::FillPlaceholders(found, {"{1}", "", "{0}"});
        }
    }
    return 0;
}

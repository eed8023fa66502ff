/*
 * Finds resource files below the data folder and reads their text. LoadText calls Resolve, which
 * runs IsSafePath before it looks at the disk, so a refused path and an absent file give the same
 * nullopt and the same message.
 */
#include "Platform/Engine/Resources.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"

namespace Platform::Engine {

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        // Only a whole segment counts: "a/../b" is refused, while "a..b" passes.
        if (segment == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    const std::filesystem::path base = Application::dataPath() / std::filesystem::path(path);
    std::error_code error;
    if (std::filesystem::is_regular_file(base, error)) return base;
    // The exact name wins, then ".json", then ".txt". The extension is appended, not swapped:
    // "Boot.v2" is tried as "Boot.v2.json".
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string* error) {
    auto file = Resolve(path);
    if (!file) {
        if (error) *error = "the file is missing or cannot be read";
        return std::nullopt;
    }
    return ReadFile(*file, MaxFileBytes, error);
}

} // namespace Platform::Engine

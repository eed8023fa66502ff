#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// The built-in resources: files under the data folder (Application::dataPath), named by a relative path with
// or without its extension ("Scenes/Boot" finds "Scenes/Boot.json"). A path that could leave the folder
// (a ".." segment, a leading "/", "\", ":" or a control character) finds nothing. A file past the cap is
// refused: resources are small authored files, and one read whole must not take the memory.
class Resources {
public:
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} << 20;

    static bool IsSafePath(std::string_view path);
    // The file a resource path names, when it exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    // The file's text; nullopt when it is missing, unreadable or past the cap (`error`, when given, says which).
    static std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);
};

} // namespace Platform::Engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// The built-in resources: files under the data folder (Application::dataPath), named by a relative path with
// or without its extension ("Scenes/Boot" finds "Scenes/Boot.json"). A path that could leave the folder
// (a ".." segment, a leading "/", "\", ":" or a control character) finds nothing.
class Resources {
public:
    static bool IsSafePath(std::string_view path);
    // The file a resource path names, when it exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
};

} // namespace Platform::Engine

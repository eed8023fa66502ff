/*
 * Turns a resource path into an asset by resolving the file, reading its text and handing that to
 * the shared entry reader.
 */
#include "Platform/Assets/BuiltinResources.h"

#include "Platform/Assets/AssetEntry.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Resources.h"

#include <string>

namespace Platform::Assets {

AnyAsset BuiltinResources::Load(std::string_view path, const AssetType& type) {
    std::optional<std::filesystem::path> file = Engine::Resources::Resolve(path);
    if (!file) return {};
    std::optional<std::string> text = Engine::ReadFile(*file);
    if (!text) return {};
    // The label gives the file relative to the data folder, so a log line names
    // "Data/SpriteAtlases/Icons.json".
    return AssetEntry::Read(*text, type, AssetEntry::NameOf(path),
                            "Data/" + file->lexically_relative(Engine::Application::dataPath()).generic_string());
}

} // namespace Platform::Assets

#pragma once

#include "Platform/Assets/AnyAsset.h"
#include "Platform/Assets/AssetType.h"

#include <memory>
#include <string_view>

namespace Platform::Assets {

// Assets built into the app, loaded by resource path: a file under the data folder holding one asset entry
// (see AssetData), found as Engine::Resources finds files ("SpriteAtlases/Icons" is
// Data/SpriteAtlases/Icons.json). A path that could leave the folder finds nothing (Resources::IsSafePath).
class BuiltinResources {
public:
    // The asset at the path when it is of that type; empty when there is none or it is of another type.
    // A file that is not a readable entry is logged.
    static AnyAsset Load(std::string_view path, const AssetType& type);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Load(path, AssetType::Of<T>()).template As<T>();
    }
};

} // namespace Platform::Assets

#pragma once

#include "Platform/Assets/AnyAsset.h"
#include "Platform/Assets/AssetType.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Assets {

// A loaded asset bundle: named assets of several types from one manifest, loaded one by one on request.
// The manifest is JSON, one asset entry (see AssetData) per asset with its path in the project:
//   {"assets": [{"path": "Assets/Bundles/Icons/icon_ruby.png", "type": "Sprite", "width": 64, "height": 64},
//               {"path": "Assets/Bundles/Prefabs/goldIcon.prefab", "type": "SceneObject", "object": {...}}]}
// An asset is named by its path, its file name or its file name without the extension, in any case.
// Unloading ends the bundle: nothing more loads from it. Headless, an unload with its loaded assets releases
// the bundle's hold on them and records that it did; holders of an asset keep their copy either way.
class AssetBundle {
public:
    // Null, with `error`, when the text is not a manifest (or names one path twice).
    static std::shared_ptr<AssetBundle> FromManifest(std::string name, std::string_view text, std::string& error);

    const std::string& name() const { return name_; }
    // Every asset's path in lower case, in the manifest's order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    // The asset of that name and type, the same object on every load; empty when the bundle has none, or is
    // unloaded (logged).
    AnyAsset LoadAsset(std::string_view assetName, const AssetType& type);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return LoadAsset(assetName, AssetType::Of<T>()).template As<T>();
    }
    // Every asset of that type, in the manifest's order.
    std::vector<AnyAsset> LoadAllAssets(const AssetType& type);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> assets;
        for (const AnyAsset& asset : LoadAllAssets(AssetType::Of<T>())) assets.push_back(asset.template As<T>());
        return assets;
    }

    void Unload(bool unloadAllLoadedObjects);
    bool isLoaded() const { return loaded; }
    // How many of its assets the bundle has loaded and holds.
    std::size_t loadedAssetCount() const { return loadedAssets.size(); }
    // Whether it was unloaded with its loaded assets.
    bool releasedLoadedAssets() const { return releasedAssets; }

private:
    struct Entry {
        std::string path; // lower case
        std::string file; // lower case, with the extension
        std::string stem; // lower case, without it
        std::string type;
        std::string text;
        std::string name; // the asset's name as it was written
    };

    AssetBundle() = default;
    bool Matches(const Entry& entry, std::string_view lowerName) const;
    // Logs a load from an unloaded bundle.
    bool Usable() const;
    AnyAsset Load(std::size_t index, const AssetType& type);

    std::string name_;
    std::vector<Entry> entries;
    std::map<std::size_t, AnyAsset> loadedAssets;
    bool loaded = true;
    bool releasedAssets = false;
};

} // namespace Platform::Assets

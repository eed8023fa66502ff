/*
 * Parses a bundle's manifest once into lower-cased lookup entries and turns an entry into an asset
 * only when it is asked for. FromManifest checks the shape of each entry and keeps its JSON text;
 * the load methods pick entries by type and name, and Load hands that text to AssetEntry::Read.
 * Assets that were read are held by entry index, which is how repeated loads share one object.
 * Unload switches loading off for good and drops that hold.
 */
#include "Platform/Assets/AssetBundle.h"

#include "Platform/Assets/AssetEntry.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Platform::Assets {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::FromManifest(std::string name, std::string_view text, std::string& error) {
    const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    // The non-throwing parse yields a discarded value for bad JSON; that is no object, so bad JSON
    // and a missing array end in the same check.
    auto assets = manifest.is_object() ? manifest.find("assets") : manifest.end();
    if (assets == manifest.end() || !assets->is_array()) {
        error = "not a bundle manifest (an object with an \"assets\" array)";
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = std::move(name);
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const nlohmann::json& asset = (*assets)[i];
        auto path = asset.is_object() ? asset.find("path") : asset.end();
        auto type = asset.is_object() ? asset.find("type") : asset.end();
        if (path == asset.end() || type == asset.end() || !path->is_string() || !type->is_string() ||
            path->get_ref<const std::string&>().empty()) {
            error = "assets[" + std::to_string(i) + "]: an asset has a \"path\" and a \"type\" text";
            return nullptr;
        }
        // For "Assets/Prefabs/goldIcon.prefab" the path is lower-cased whole, file is
        // "goldicon.prefab", stem is "goldicon" and name stays "goldIcon".
        Entry entry;
        const std::string& written = path->get_ref<const std::string&>();
        entry.path = Lower(written);
        const std::size_t slash = entry.path.find_last_of('/');
        entry.file = slash == std::string::npos ? entry.path : entry.path.substr(slash + 1);
        entry.stem = Lower(AssetEntry::NameOf(written));
        entry.name = AssetEntry::NameOf(written);
        entry.type = type->get<std::string>();
        entry.text = asset.dump();
        if (bundle->Contains(entry.path)) {
            error = "assets[" + std::to_string(i) + "]: the path " + written + " is there twice";
            return nullptr;
        }
        bundle->entries.push_back(std::move(entry));
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.path);
    return names;
}

bool AssetBundle::Matches(const Entry& entry, std::string_view lowerName) const {
    return entry.path == lowerName || entry.file == lowerName || entry.stem == lowerName;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    const std::string lower = Lower(assetName);
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return Matches(entry, lower); });
}

bool AssetBundle::Usable() const {
    if (!loaded) Engine::Log::Error("#Assets# The bundle " + name_ + " is unloaded; nothing loads from it");
    return loaded;
}

// The caller passes the entry's own type, since a held asset is returned without comparing it. A
// failed read is not held, so the next load tries again.
AnyAsset AssetBundle::Load(std::size_t index, const AssetType& type) {
    if (auto held = loadedAssets.find(index); held != loadedAssets.end()) return held->second;
    const Entry& entry = entries[index];
    AnyAsset asset = AssetEntry::Read(entry.text, type, entry.name, "bundle " + name_ + ": " + entry.path);
    if (asset) loadedAssets.emplace(index, asset);
    return asset;
}

AnyAsset AssetBundle::LoadAsset(std::string_view assetName, const AssetType& type) {
    if (!Usable()) return {};
    const std::string lower = Lower(assetName);
    // An icon.png of type Sprite and an icon.prefab of type SceneObject both answer to "icon", and
    // the type tells them apart. Among equals the first in the manifest wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].type == type.name() && Matches(entries[i], lower)) return Load(i, type);
    return {};
}

std::vector<AnyAsset> AssetBundle::LoadAllAssets(const AssetType& type) {
    std::vector<AnyAsset> assets;
    if (!Usable()) return assets;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].type == type.name())
            if (AnyAsset asset = Load(i, type)) assets.push_back(std::move(asset));
    return assets;
}

// Both kinds of unload clear the held assets; the flag only changes the record, which a later call
// with false does not reset. The entries stay, so names can still be listed.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    loaded = false;
    releasedAssets = releasedAssets || unloadAllLoadedObjects;
    loadedAssets.clear();
}

} // namespace Platform::Assets

/*
 * Finds which bundle carries an asset, opens it on demand and counts the assets handed out, so
 * that the last release unloads it. ProvideResource lower-cases the name, lets Resolve search and
 * passes a miss down the chain. Names to be cleaned with the scene wait in a list that OnExitScene
 * feeds to UnloadResource, the same path a manual release takes. Dispose drops the opened bundles
 * whatever their counts.
 */
#include "Core/Game/AssetsProviders/FromBundleProvider.h"

#include "Core/Game/Utils/StringExtensions.h"
#include "Platform/Assets/BundleDownload.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::Game::AssetsProviders {

using Platform::Assets::AnyAsset;
using Utils::StringExtensions;

FromBundleProvider::FromBundleProvider(Messaging::IMessageBus& bus, Base::Model::IGameStaticModel& gameModel,
                                       Platform::Engine::Preferences& preferences, AssetProvider* next)
    : AssetProvider(next), bus(&bus), gameModel(&gameModel), preferences(&preferences) {
    bus.Subscribe(this, &FromBundleProvider::OnExitScene);
}

// The bus outlives this link only when the chain goes before its container: never leave a handler behind.
FromBundleProvider::~FromBundleProvider() {
    if (listening) bus->UnSubscribe(this, &FromBundleProvider::OnExitScene);
}

AnyAsset FromBundleProvider::ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                             bool closeBundle, CleanType cleanType) {
    const std::string lower = StringExtensions::ToLower(name);
    AnyAsset found = Resolve(lower, type, closeBundle);
    // The next link gets the name in its original case; lower case is only for the preference keys
    // and bundle lookups of this link.
    if (!found && nextProvider) return nextProvider->ProvideResource(name, type, closeBundle, cleanType);
    if (cleanType == CleanType::ON_EXIT_SCENE) toCleanOnExitSceneBundles_.push_back(lower);
    return found;
}

AnyAsset FromBundleProvider::Resolve(const std::string& lowerName, const Platform::Assets::AssetType& type,
                                     bool closeBundle) {
    const std::string id = preferences->GetString(lowerName);
    if (auto opened = openedBundles_.find(id); opened != openedBundles_.end()) {
        // closeBundle plays no part here: a bundle that is already open stays open.
        AnyAsset asset = opened->second.bundle->LoadAsset(lowerName, type);
        // Only an asset handed out holds the bundle.
        if (asset) ++opened->second.assetsCount;
        return asset;
    }
    // Nothing is stored under an empty id, because such a request leaves here, so the search above
    // cannot match one.
    if (id.empty()) return {};
    std::shared_ptr<Base::Model::BundleModel> row = gameModel->GetBundleModel(id);
    if (!row) return {};
    Platform::Assets::BundleDownload download(row->URL(), row->HASH(), row->CRC());
    // Two failures meet here: a wait longer than OpenLimit, 30 seconds, and a download that ended
    // without a bundle. isDone picks the message.
    if (!download.Wait(OpenLimit) || !download.assetBundle()) {
        Platform::Engine::Log::Error("#AssetManager# The bundle " + id + " cannot be opened: " +
                                     (download.isDone() ? download.error() : "the download took too long"));
        return {};
    }
    std::shared_ptr<Platform::Assets::AssetBundle> bundle = download.assetBundle();
    AnyAsset asset = bundle->LoadAsset(lowerName, type);
    if (!asset) {
        // Nothing was taken from it, so nothing holds it.
        bundle->Unload(true);
        return {};
    }
    // Unload(false) is used because the asset is about to be returned. A bundle closed this way is
    // not recorded; one kept open starts with a count of 1 for this asset.
    if (closeBundle)
        bundle->Unload(false);
    else
        openedBundles_[id] = BundleData{std::move(bundle), 1};
    return asset;
}

bool FromBundleProvider::UnloadResource(const std::string& name) {
    std::string key = StringExtensions::ToLower(name);
    // A copy's name is cut back to its source: "Icon(Clone)" becomes "icon", and whatever follows
    // the marker goes too.
    if (const std::size_t clone = key.find("(clone)"); clone != std::string::npos) key.erase(clone);
    // An asset names the bundle that carries it; a bundle's own name finds it too.
    auto opened = openedBundles_.find(key);
    if (opened == openedBundles_.end()) opened = openedBundles_.find(preferences->GetString(key));
    if (opened == openedBundles_.end()) return nextProvider ? nextProvider->UnloadResource(key) : false;
    // With two assets out, the first release leaves a count of 1; the second reaches 0 and unloads
    // the bundle with its assets.
    if (--opened->second.assetsCount <= 0) {
        opened->second.bundle->Unload(true);
        openedBundles_.erase(opened);
    }
    return true;
}

void FromBundleProvider::OnExitScene(const tamsel::kernel::ExitSceneEvent&) {
    // Each name is released once: a name kept for the next scene would release a later holder's bundle.
    const std::vector<std::string> names = std::move(toCleanOnExitSceneBundles_);
    toCleanOnExitSceneBundles_.clear();
    // Duplicates in the list matter: a name handed out twice from an open bundle was counted twice
    // and is released twice.
    for (const std::string& name : names) UnloadResource(name);
}

void FromBundleProvider::Dispose() {
    for (auto& [id, data] : openedBundles_) data.bundle->Unload(true);
    openedBundles_.clear();
    if (listening) bus->UnSubscribe(this, &FromBundleProvider::OnExitScene);
    // Keeps the destructor or a second Dispose from unsubscribing again.
    listening = false;
}

} // namespace Tamsel::Core::Game::AssetsProviders

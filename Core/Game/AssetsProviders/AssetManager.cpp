/*
 * Builds the chain of asset links in the constructor and afterwards forwards requests to its head,
 * the bundle link. The links are made in the order they depend on each other, not in the order
 * they are searched: the resources link loads the older atlas, and the bundle link loads the
 * bundled sprite atlases. The bundle link is joined to the rest last. Dispose clears the head,
 * after which general requests give an empty asset or false.
 */
#include "Core/Game/AssetsProviders/AssetManager.h"

#include "Core/Game/AssetsProviders/Atlas.h"
#include "Core/Game/AssetsProviders/FromAtlasProvider.h"
#include "Core/Game/AssetsProviders/FromBundleProvider.h"
#include "Core/Game/AssetsProviders/FromResourcesFolderProvider.h"
#include "Core/Game/AssetsProviders/FromSpriteAtlasProvider.h"
#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::Game::AssetsProviders {

using Platform::Engine::Log;

namespace {

// The vector owns the link and the caller gets a plain pointer to it. That pointer stays valid
// when the vector grows, because only the unique_ptr moves and not the link.
template <class L, class... Args>
L* Make(std::vector<std::unique_ptr<AssetProvider>>& links, Args&&... args) {
    auto link = std::make_unique<L>(std::forward<Args>(args)...);
    L* made = link.get();
    links.push_back(std::move(link));
    return made;
}

} // namespace

AssetManager::AssetManager(Messaging::IMessageBus& bus, Base::Model::IGameStaticModel& staticModel,
                           const CustomAtlasSettings* atlasSettings, Platform::Engine::Preferences& preferences) {
    resourcesProvider = Make<FromResourcesFolderProvider>(links);
    std::shared_ptr<Atlas> olderAtlas =
        resourcesProvider->ProvideResourceByName<Atlas>(OlderAtlasPath, false, CleanType::MANUAL);
    bundleProvider = Make<FromBundleProvider>(links, bus, staticModel, preferences);
    // Where the sprite-atlas link sends what it does not have: the older atlas when it was loaded,
    // otherwise straight to the resources.
    AssetProvider* afterSpriteAtlases = resourcesProvider;
    if (olderAtlas) {
        // Has to come before the first lookup, since the atlas finds sprites only through the
        // index built here.
        olderAtlas->Setup();
        atlasProvider = Make<FromAtlasProvider>(links, olderAtlas, resourcesProvider);
        afterSpriteAtlases = atlasProvider;
    }
    // Bundle atlases are asked for while the bundle link has no next link yet.
    newSystemAtlasProvider =
        Make<FromSpriteAtlasProvider>(links, BuildSpriteAtlases(atlasSettings), afterSpriteAtlases);
    bundleProvider->NextProvider(newSystemAtlasProvider);
    if (!olderAtlas) Log::Error("#AssetManager# Atlas is not created!");
    nextProvider = bundleProvider;
}

AssetManager::AssetManager(Platform::DI::DiContainer& container)
    : AssetManager(container.Resolve<Messaging::IMessageBus>(), container.Resolve<Base::Model::IGameStaticModel>(),
                   container.TryResolve<CustomAtlasSettings>(), container.Resolve<Platform::Engine::Preferences>()) {}

AssetManager::~AssetManager() = default;

// Uses the bundle link, so it must run after that link is made. Only built-in atlases that load
// are returned: with two paths and one missing, the list holds one atlas and an error is logged.
std::vector<std::shared_ptr<Platform::Assets::SpriteAtlas>> AssetManager::BuildSpriteAtlases(
    const CustomAtlasSettings* settings) {
    std::vector<std::shared_ptr<Platform::Assets::SpriteAtlas>> atlases;
    if (!settings) {
        Log::Error("ERROR: Atlases or BuildAtlases is NULL in CustomAtlasSettings");
        return atlases;
    }
    for (const std::string& path : settings->Atlases.BuildAtlases) {
        if (auto atlas = Platform::Assets::BuiltinResources::Load<Platform::Assets::SpriteAtlas>(path))
            atlases.push_back(std::move(atlas));
        else
            Log::Error("#AssetManager# The built-in sprite atlas " + path + " is not there");
    }
    // Loading them keeps their bundles open; they are not searched here.
    for (const std::string& name : settings->Atlases.BundleAtlasesNames)
        bundleProvider->ProvideResourceByName<Platform::Assets::SpriteAtlas>(name, false, CleanType::MANUAL);
    return atlases;
}

Platform::Assets::AnyAsset AssetManager::ProvideResource(const std::string& name,
                                                         const Platform::Assets::AssetType& type, bool closeBundle,
                                                         CleanType cleanType) {
    if (!nextProvider) return {};
    return nextProvider->ProvideResource(name, type, closeBundle, cleanType);
}

bool AssetManager::UnloadResource(const std::string& name) {
    return nextProvider ? nextProvider->UnloadResource(name) : false;
}

std::shared_ptr<Platform::Engine::Sprite> AssetManager::ProvideSpriteFromAtlasByName(const std::string& name) {
    if (!atlasProvider) {
        Log::Error("#AssetManager# Atlas is not created!");
        return nullptr;
    }
    // Asks the older atlas link directly instead of the head, so downloaded bundles and the newer
    // sprite atlases are not searched.
    return atlasProvider->ProvideResourceByName<Platform::Engine::Sprite>(name);
}

void AssetManager::Dispose() {
    if (resourcesProvider) resourcesProvider->Dispose();
    if (bundleProvider) bundleProvider->Dispose();
    // The links themselves live on in the vector. The null checks here and in the request methods
    // allow calls after this, including a second Dispose.
    nextProvider = nullptr;
    resourcesProvider = nullptr;
    bundleProvider = nullptr;
}

} // namespace Tamsel::Core::Game::AssetsProviders

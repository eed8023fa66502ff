#pragma once

#include "Core/Game/AssetsProviders/CleanType.h"
#include "Platform/Assets/AnyAsset.h"
#include "Platform/Assets/AssetType.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

// Sprites and other assets by name, through a chain of sources (downloaded bundles, sprite atlases, built-in
// resources). Menus and views ask with the defaults.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    // The asset of that name as a T; null when no source has one of that type.
    template <class T>
    std::shared_ptr<T> ProvideResourceByName(const std::string& name, bool closeBundle = false,
                                             CleanType cleanType = CleanType::ON_EXIT_SCENE) {
        return ProvideResource(name, Platform::Assets::AssetType::Of<T>(), closeBundle, cleanType).template As<T>();
    }

    // The same for a type named at run time; every source implements this one.
    virtual Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                                       bool closeBundle, CleanType cleanType) = 0;
    // Lets go of an asset taken from a bundle; whether a source held it.
    virtual bool UnloadResource(const std::string& name) = 0;
};

} // namespace Tamsel::Core::Game::AssetsProviders

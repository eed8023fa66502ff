#pragma once

#include "Core/Game/AssetsProviders/AssetProvider.h"

namespace Tamsel::Core::Game::AssetsProviders {

// Assets built into the app, by resource path under the data folder. A name is a relative path inside it:
// one with a ".." segment, a leading "/", "\", ":" or a control character is refused (logged) and finds
// nothing. An empty name finds nothing without a word.
class FromResourcesFolderProvider : public AssetProvider {
public:
    explicit FromResourcesFolderProvider(AssetProvider* next = nullptr) : AssetProvider(next) {}

    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                               bool closeBundle, CleanType cleanType) override;
};

} // namespace Tamsel::Core::Game::AssetsProviders

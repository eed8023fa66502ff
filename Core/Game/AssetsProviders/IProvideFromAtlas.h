#pragma once

#include "Platform/Engine/Sprite.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

// Sprites straight from the older hand-made atlas.
class IProvideFromAtlas {
public:
    virtual ~IProvideFromAtlas() = default;
    virtual std::shared_ptr<Platform::Engine::Sprite> ProvideSpriteFromAtlasByName(const std::string& name) = 0;
};

} // namespace Tamsel::Core::Game::AssetsProviders

#pragma once

#include "Platform/Assets/SpriteFields.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Fields/Fields.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

// A sprite of the older atlas under its name; two entries are equal when their names are.
struct SpriteData {
    std::shared_ptr<Platform::Engine::Sprite> sprite;
    std::string name;

    bool operator==(const SpriteData& other) const { return name == other.name; }

    static void DescribeFields(Platform::Fields::Fields<SpriteData>& f) {
        f("sprite", &SpriteData::sprite);
        f("name", &SpriteData::name);
    }
};

} // namespace Tamsel::Core::Game::AssetsProviders

#pragma once

#include "Core/Game/AssetsProviders/SpriteData.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Fields/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// The older hand-made atlas: sprites listed by name in the editor, found by name once set up. The chain
// finds it among the built-in resources ("SpriteAtlas"); scene data may carry one too.
class Atlas : public Platform::Engine::ClonableComponent<Atlas> {
public:
    static constexpr std::string_view AssetTypeName = "Atlas";

    std::vector<SpriteData> spritesData;
    // Built by Setup.
    std::unordered_map<std::string, std::shared_ptr<Platform::Engine::Sprite>> atlasDict;

    static void DescribeFields(Platform::Fields::Fields<Atlas>& f) { f("spritesData", &Atlas::spritesData); }

    // Indexes the listed sprites by name; the first entry of a name wins.
    void Setup();
    // Lists a sprite unless one of that name is listed (found once set up again).
    void AddSprite(const std::string& name, std::shared_ptr<Platform::Engine::Sprite> sprite);
    std::shared_ptr<Platform::Engine::Sprite> GetSprite(const std::string& name) const;
};

} // namespace Tamsel::Core::Game::AssetsProviders

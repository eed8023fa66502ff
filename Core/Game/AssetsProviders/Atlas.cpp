/*
 * Keeps a list of sprites and an index by name built from it. Lookups read only the index, so
 * Setup must follow a change to the list.
 */
#include "Core/Game/AssetsProviders/Atlas.h"

#include <algorithm>

namespace Tamsel::Core::Game::AssetsProviders {

void Atlas::Setup() {
    // An indexed name is kept, so running this again adds new names without replacing earlier
    // sprites.
    for (const SpriteData& data : spritesData) atlasDict.try_emplace(data.name, data.sprite);
}

void Atlas::AddSprite(const std::string& name, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    const SpriteData data{std::move(sprite), name};
    if (std::find(spritesData.begin(), spritesData.end(), data) == spritesData.end()) spritesData.push_back(data);
}

std::shared_ptr<Platform::Engine::Sprite> Atlas::GetSprite(const std::string& name) const {
    auto found = atlasDict.find(name);
    return found == atlasDict.end() ? nullptr : found->second;
}

} // namespace Tamsel::Core::Game::AssetsProviders

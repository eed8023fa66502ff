/*
 * Registers the background components under the type names that scene data uses for them.
 * Registration has to come before any scene naming those types is read.
 */
#include "Game/UI/Utils/UIUtilsComponents.h"

#include "Game/UI/Utils/BackgroundParallax.h"
#include "Game/UI/Utils/TileableRawImage.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void RegisterUIUtilsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BackgroundParallax>("BackgroundParallax");
    registry.Register<TileableRawImage>("TileableRawImage");
}

} // namespace Tamsel::Brovan::Game::UI

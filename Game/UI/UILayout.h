#pragma once

#include <string>

namespace Platform::Engine {
class Component;
class SceneObject;
} // namespace Platform::Engine

namespace Tamsel::Brovan::Game::UI {

// Puts the layout at path (a resource path, "Brovan/UI/Popups/GenericPopup") under parent in owner's world, named
// as its layout's root, which names its gameplay events ("UI/OPEN/GENERICPOPUP"). Without a layout there, logs
// on owner's behalf and gives null.
Platform::Engine::SceneObject* AddLayout(const Platform::Engine::Component& owner, const std::string& path,
                                         Platform::Engine::SceneObject& parent);

} // namespace Tamsel::Brovan::Game::UI

/*
 * Turns a resource path into a live scene object: loads the template, instantiates it under the
 * parent in the owner's world and gives the new object the layout's name. A path that loads
 * nothing and an instantiation that yields nothing end the same way, with one error logged and
 * null returned, so a caller has to check the result before using it.
 */
#include "Game/UI/UILayout.h"

#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Tamsel::Brovan::Game::UI {

Platform::Engine::SceneObject* AddLayout(const Platform::Engine::Component& owner, const std::string& path,
                                         Platform::Engine::SceneObject& parent) {
    auto layout = Platform::Assets::BuiltinResources::Load<Platform::Assets::ObjectTemplate>(path);
    Platform::Engine::SceneObject* made =
        layout ? layout->Instantiate(owner.world(), &parent,
                                     Platform::SceneManagement::SceneManager::Of(owner.world()).componentRegistry())
               : nullptr;
    if (!made) {
        Platform::Engine::Log::Error("#UI# No layout at " + path + "; what it lays out is left out", &owner);
        return nullptr;
    }
    made->SetName(layout->name());
    return made;
}

} // namespace Tamsel::Brovan::Game::UI

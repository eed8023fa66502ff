#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Component.h"

namespace Platform::Contexts {

// An installer that is a component of a scene, so that it can hold references to the scene's objects (the
// game root, pool containers, view templates) and bind them: a SceneContext lists it in `sceneInstallers`.
// A derived installer is registered as a component type and describes its references as fields.
class SceneInstaller : public Engine::Component, public DI::Installer {};

} // namespace Platform::Contexts

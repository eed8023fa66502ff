#pragma once

namespace Platform::Contexts {
class InstallerRegistry;
}

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Boot {

// Registers the component and installer types that the kernel's file (Data/Scenes/BrovanKernel.json) and the
// boot scene (Data/Scenes/Boot.json) name: the kernel's and the step machinery's, the contexts', the boot
// steps and screens, push messaging, the rewarded videos, advertising tracking and the splash animations. The sign-in,
// login, bundle and warehouse steps come with their own modules' registrations.
void RegisterBootSceneComponents(Platform::SceneData::ComponentRegistry& components,
                                 Platform::Contexts::InstallerRegistry& installers);

} // namespace Tamsel::Brovan::Game::Boot

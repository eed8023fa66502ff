#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Core {

// One slot holding the current scene's container.
class InjectionSystem {
public:
    // Stores the scene context's container, or null when no context is given.
    static void UpdateContext(Platform::DI::DiContainer* sceneContext);
    static Platform::DI::DiContainer* Container();

private:
    static Platform::DI::DiContainer* container;
};

} // namespace Tamsel::Core

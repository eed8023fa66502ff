#pragma once

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Platform::SceneData {
class ComponentRegistry;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneKinds;
}

namespace Tamsel::Brovan::Game::Zones {

class CaseBubbleView;

// The meeting room's zone kind, its case events listener and, given the template and the common views
// container, its case bubbles' pool.
class MeetingRoomInstaller {
public:
    static void AddKind(Brovan::Zones::BrovanZoneKinds& kinds);
    // "CaseBubbleView".
    static void RegisterComponents(Platform::SceneData::ComponentRegistry& registry);
    static void InstallBindings(Platform::DI::DiContainer& container, const CaseBubbleView* bubbleTemplate,
                                Platform::Engine::SceneObject* commonContainer);
};

} // namespace Tamsel::Brovan::Game::Zones

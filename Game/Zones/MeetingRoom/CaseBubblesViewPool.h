#pragma once

#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Brovan::Game::Zones {

class CaseBubbleView;

// Copies of the case bubble template under "OfficeRoomBubblesViews" (kept across scene loads), two made ahead.
class CaseBubblesViewPool {
public:
    static constexpr const char* CONTAINER_NAME = "OfficeRoomBubblesViews";
    static constexpr int INITIAL_SIZE = 2;

    CaseBubblesViewPool(const CaseBubbleView& bubbleTemplate, Platform::Engine::SceneObject& commonContainer,
                        Platform::DI::DiContainer* container);
    CaseBubblesViewPool(const CaseBubblesViewPool&) = delete;
    CaseBubblesViewPool& operator=(const CaseBubblesViewPool&) = delete;

    // An inactive bubble; null when the template cannot be copied.
    CaseBubbleView* Spawn();
    void Despawn(CaseBubbleView& bubble);
    std::size_t FreeCount() const { return free.size(); }
    // Expires with the pool, for what returns a bubble later.
    std::weak_ptr<const void> AliveHandle() const { return alive; }

private:
    CaseBubbleView* Make();

    const CaseBubbleView& bubbleTemplate;
    Platform::Engine::SceneObject& parent;
    Platform::DI::DiContainer* container;
    std::vector<CaseBubbleView*> free;
    std::shared_ptr<const void> alive = std::make_shared<const char>('\0');
};

} // namespace Tamsel::Brovan::Game::Zones

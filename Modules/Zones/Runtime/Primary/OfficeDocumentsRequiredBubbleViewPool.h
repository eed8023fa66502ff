#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Modules/Zones/Runtime/Primary/KeptPoolContainer.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleView.h"

namespace Tamsel::Brovan::Zones {

// The offices' documents-required bubbles: copies of one template, kept across scene loads.
class OfficeDocumentsRequiredBubbleViewPool {
public:
    static constexpr const char* CONTAINER_NAME = "OfficeRoomBubblesViews";
    static constexpr int INITIAL_SIZE = 2;

    OfficeDocumentsRequiredBubbleViewPool(OfficeDocumentsRequiredBubbleView& viewTemplate,
                                          Platform::Engine::SceneObject& container, Platform::DI::DiContainer* injector)
        : pool(viewTemplate, KeptPoolContainer(container.world(), CONTAINER_NAME), INITIAL_SIZE, injector) {}

    // None when no bubble can be made.
    OfficeDocumentsRequiredBubbleView* Spawn() { return pool.Spawn(); }
    // A bubble this pool did not make is left alone.
    void Despawn(OfficeDocumentsRequiredBubbleView& view) { pool.Despawn(&view); }
    int Size() const { return pool.Size(); }

private:
    Frameworks::Pools::InternalPool<OfficeDocumentsRequiredBubbleView> pool;
};

} // namespace Tamsel::Brovan::Zones

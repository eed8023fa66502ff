#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"

namespace Tamsel::Brovan::Zones {

// A pool of one kind of zone marker behind its pool contract: copies of one template under one container. A
// marker of another kind is not this pool's and is left alone.
template <class View, class Marker, class MarkerPool>
class ZoneMarkerPool : public MarkerPool {
public:
    ZoneMarkerPool(View& viewTemplate, Platform::Engine::SceneObject& container, int initialSize,
                   Platform::DI::DiContainer* injector)
        : pool(viewTemplate, container, initialSize, injector) {}

    Marker* Spawn() override { return pool.Spawn(); }
    void Despawn(Marker& marker) override {
        if (auto* own = dynamic_cast<View*>(&marker)) pool.Despawn(own);
    }
    int Size() const { return pool.Size(); }

private:
    Frameworks::Pools::InternalPool<View> pool;
};

} // namespace Tamsel::Brovan::Zones

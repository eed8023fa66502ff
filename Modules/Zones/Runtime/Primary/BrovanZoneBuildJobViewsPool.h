#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobView.h"
#include "packages/zones/Runtime/Secondary/IZoneBuildJobViewsPool.h"
#include "packages/zones/Runtime/Secondary/ZoneBuildJobViewsDefaultPool.h"

namespace Tamsel::Brovan::Zones {

// The construction widgets: copies of one template under the container itself. A widget given back forgets its
// zone. When no copy can be made, a widget that shows nothing stands in, so a build still runs.
class BrovanZoneBuildJobViewsPool final : public Tamsel::Zones::IZoneBuildJobViewsPool {
public:
    static constexpr int INITIAL_SIZE = 4;

    BrovanZoneBuildJobViewsPool(BrovanZoneBuildJobView& viewTemplate, Platform::Engine::SceneObject& container,
                                Platform::DI::DiContainer* injector)
        : pool(viewTemplate, container, INITIAL_SIZE, injector) {}

    Tamsel::Zones::IZoneBuildJobView& Spawn() override {
        if (BrovanZoneBuildJobView* view = pool.Spawn()) return *view;
        return nothingShown.Spawn();
    }
    void Despawn(Tamsel::Zones::IZoneBuildJobView& view) override {
        auto* own = dynamic_cast<BrovanZoneBuildJobView*>(&view);
        if (!own) {
            nothingShown.Despawn(view);
            return;
        }
        for (const auto& record : pool.pooledObjects())
            if (record.sceneObject.Get() == own && record.isUsed) {
                own->Dispose();
                pool.Despawn(own);
                return;
            }
    }
    int Size() const { return pool.Size(); }

private:
    Frameworks::Pools::InternalPool<BrovanZoneBuildJobView> pool;
    Tamsel::Zones::ZoneBuildJobViewsDefaultPool nothingShown;
};

} // namespace Tamsel::Brovan::Zones

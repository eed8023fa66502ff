#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "packages/people/Runtime/Secondary/PeopleDefaultView.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::People {

// One pool of default views for every type, under an object kept across scene loads.
class PeopleViewsPoolDefaultService : public IPeopleViewsPoolService {
public:
    static constexpr const char* CONTAINER_NAME = "PeopleDefaultViews";
    static constexpr int INITIAL_SIZE = 10;

    // The world from the container; the pool's views are injected by it.
    explicit PeopleViewsPoolDefaultService(Platform::DI::DiContainer& container);
    ~PeopleViewsPoolDefaultService() override;

    void Initialize() override;
    void Dispose() override;
    // Any type: there is one pool.
    IPeopleView* Spawn(std::string_view peopleType) override;
    // Only the pool's own default views; anything else is ignored.
    void Despawn(IPeopleView& view) override;

    Frameworks::Pools::InternalPool<PeopleDefaultView>* Pool() const { return pool.get(); }

private:
    Platform::DI::DiContainer& container;
    Platform::Engine::World* world;
    Platform::Engine::Ref<Platform::Engine::SceneObject> poolContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> viewTemplate;
    std::unique_ptr<Frameworks::Pools::InternalPool<PeopleDefaultView>> pool;
};

} // namespace Tamsel::People

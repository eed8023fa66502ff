#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/People/BrovanPeopleView.h"
#include "Game/People/BrovanPeopleViewsPoolSettings.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"

#include <map>
#include <memory>

namespace Tamsel::Brovan::Game::People {

// One pool of views per people type, each under an object "<TYPE>_Pool" below the container.
class BrovanPeopleViewsPoolService : public Tamsel::People::IPeopleViewsPoolService {
public:
    using Settings = BrovanPeopleViewsPoolSettings;

    BrovanPeopleViewsPoolService(Platform::Engine::SceneObject& container, const Settings& settings,
                                 Platform::DI::DiContainer& injector);
    explicit BrovanPeopleViewsPoolService(Platform::DI::DiContainer& container);
    ~BrovanPeopleViewsPoolService() override;

    void Initialize() override;
    void Dispose() override;
    // The pool of the type named; null without one.
    Tamsel::People::IPeopleView* Spawn(std::string_view peopleType) override;
    // Only game views, back to the pool of their type.
    void Despawn(Tamsel::People::IPeopleView& view) override;

    Frameworks::Pools::InternalPool<BrovanPeopleView>* FindPool(Brovan::People::eBrovanPeopleType type) const;

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> container;
    const Settings& settings;
    Platform::DI::DiContainer& injector;
    std::map<Brovan::People::eBrovanPeopleType, std::unique_ptr<Frameworks::Pools::InternalPool<BrovanPeopleView>>>
        pools;
};

} // namespace Tamsel::Brovan::Game::People

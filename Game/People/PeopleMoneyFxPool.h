/*
 * Adapts a generic pool of scene effects to the interface through which people borrow and return
 * money effects. Spawn and Despawn pass straight through to that pool, which is built from one
 * template, a container and an optional injector.
 */
#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/People/PeopleMoneyFx.h"
#include "Modules/People/Runtime/Secondary/IPeopleMoneyFxPool.h"

#include <memory>

namespace Tamsel::Brovan::Game::People {

// The people's money effects, copies of one template under one container.
class PeopleMoneyFxPool : public Brovan::People::IPeopleMoneyFxPool {
public:
    static constexpr int INITIAL_SIZE = 2;

    PeopleMoneyFxPool(PeopleMoneyFx& effectTemplate, Platform::Engine::SceneObject& container,
                      Platform::DI::DiContainer* injector)
        : pool(effectTemplate, container, INITIAL_SIZE, injector) {}

    Brovan::People::IPeopleMoneyFx* Spawn() override { return pool.Spawn(); }
    void Despawn(Brovan::People::IPeopleMoneyFx& effect) override {
        // The interface allows other implementations of the effect, and one that is not a
        // PeopleMoneyFx is ignored.
        if (auto* own = dynamic_cast<PeopleMoneyFx*>(&effect)) pool.Despawn(own);
    }
    void Dispose() { pool.Dispose(); }

private:
    Frameworks::Pools::InternalPool<PeopleMoneyFx> pool;
};

} // namespace Tamsel::Brovan::Game::People

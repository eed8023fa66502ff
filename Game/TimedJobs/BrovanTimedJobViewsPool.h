#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/TimedJobs/BrovanTimedJobView.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobViewsPool.h"

namespace Tamsel::Brovan::Game::TimedJobs {

// The game's job views: copies of the authored view under its parent object, injected when made.
class BrovanTimedJobViewsPool : public Tamsel::TimedJobs::ITimedJobViewsPool {
public:
    static constexpr int INITIAL_SIZE = 10;

    BrovanTimedJobViewsPool(BrovanTimedJobView& viewTemplate, Platform::Engine::SceneObject& parent,
                            Platform::DI::DiContainer* injector)
        : pool(viewTemplate, parent, INITIAL_SIZE, injector) {}

    Tamsel::TimedJobs::ITimedJobView* Spawn() override { return pool.Spawn(); }
    // Views of another kind are not this pool's.
    void Despawn(Tamsel::TimedJobs::ITimedJobView& view) override {
        if (auto* own = dynamic_cast<BrovanTimedJobView*>(&view)) pool.Despawn(own);
    }

    int Size() const { return pool.Size(); }

private:
    Tamsel::Frameworks::Pools::InternalPool<BrovanTimedJobView> pool;
};

} // namespace Tamsel::Brovan::Game::TimedJobs

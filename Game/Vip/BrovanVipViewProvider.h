#pragma once

#include "packages/vip/Runtime/Secondary/IVipViewProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::Vip {

// The game scene's BrovanVipView, held by a reference that tells when the scene has gone (the VIP then has no
// figure to show or hide); none without a world or without the view in it.
class BrovanVipViewProvider : public Tamsel::Vip::IVipViewProvider {
public:
    explicit BrovanVipViewProvider(const Platform::Engine::World* world) : world(world) {}
    explicit BrovanVipViewProvider(Platform::DI::DiContainer& container);

    std::shared_ptr<Tamsel::Vip::IVipView> GetView() override;

private:
    const Platform::Engine::World* world;
};

} // namespace Tamsel::Brovan::Game::Vip

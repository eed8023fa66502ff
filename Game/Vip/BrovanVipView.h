#pragma once

#include "packages/vip/Runtime/Secondary/IVipView.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Brovan::Game::Vip {

// The VIP's figure in the city, a component of the game scene: there is none to see, so a VIP shows itself only
// through the main menu's VIP button.
class BrovanVipView : public Platform::Engine::Component, public Tamsel::Vip::IVipView {
public:
    void Show() override {}
    void Hide() override {}
};

} // namespace Tamsel::Brovan::Game::Vip

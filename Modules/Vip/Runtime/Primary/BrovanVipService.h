#pragma once

#include "Modules/Vip/Runtime/Primary/IBrovanVipService.h"
#include "packages/vip/Runtime/Primary/VipService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Vip {

// The game's VIP service: the VIPs of the package, and the one VIP row that comes.
class BrovanVipService : public Tamsel::Vip::VipService, public IBrovanVipService {
public:
    static constexpr const char* VIP_ID = "VIP_MONEY";

    using VipService::VipService;
    explicit BrovanVipService(Platform::DI::DiContainer& container);

    void Initialize() override { VipService::Initialize(); }
    void Tick(float deltaTime) override { VipService::Tick(deltaTime); }
    void Dispose() override { VipService::Dispose(); }
    void CreateDefaultVip() override { CreateVip(VIP_ID); }
};

} // namespace Tamsel::Brovan::Vip

#pragma once

#include "Modules/Vip/Runtime/Primary/IBrovanVipService.h"

namespace Tamsel::Brovan::Vip {

// Stand-in until the VIP visitors land: none comes.
class DefaultBrovanVipService : public IBrovanVipService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void CreateDefaultVip() override {}
};

} // namespace Tamsel::Brovan::Vip

/*
 * Lets the procedures module read its level through its own interface, without depending on the
 * prestige service behind it.
 */
#pragma once

#include "Modules/Procedures/Runtime/Secondary/IProcedureLevelService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeService;
}

namespace Tamsel::Brovan::Game::Procedures {

// The procedures' level is the current prestige.
class ProcedureLevelService : public Brovan::Procedures::IProcedureLevelService {
public:
    explicit ProcedureLevelService(const Prestige::IPrestigeService& prestige) : prestige(prestige) {}
    explicit ProcedureLevelService(Platform::DI::DiContainer& container);

    std::int32_t GetProcedureLevel() const override;

private:
    // Held by reference, so the prestige service must outlive this object.
    const Prestige::IPrestigeService& prestige;
};

} // namespace Tamsel::Brovan::Game::Procedures

#pragma once

#include "Game/Zones/Stats/IZoneStatProvider.h"

#include <string>

namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}

namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;

// The management figures of one procedure type over every built office of that type with a lawyer: their
// rewards, their lawyers' salaries and their number.
class ProcedureManagementStatProvider : public IZoneStatProvider {
public:
    explicit ProcedureManagementStatProvider(std::string procedureType) : procedureType(std::move(procedureType)) {}

    void Inject(Platform::DI::DiContainer& container) override;
    std::vector<StatModel> GetZoneStats() override;

    // The built offices of the type with a lawyer, in registry order.
    static std::vector<OfficeRoomController*> StaffedOffices(const Tamsel::Zones::IZonesSystem& zones,
                                                             const std::string& procedureType);

private:
    std::string procedureType;
    const Tamsel::Zones::IZonesSystem* zones = nullptr;
    const Core::Game::Utils::IColorLibrary* colorLibrary = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones

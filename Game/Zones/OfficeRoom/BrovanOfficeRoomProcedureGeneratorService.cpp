/*
 * Chooses which procedure an office opens and has the general procedure generator build it. The
 * office's level and type give the default, and the season feature, if there is one, may replace
 * either before anything is generated.
 */
#include "Game/Zones/OfficeRoom/BrovanOfficeRoomProcedureGeneratorService.h"

#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Modules/Procedures/Runtime/Primary/IProcedureGeneratorService.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Platform/DI/DiContainer.h"

#include <string>

namespace Tamsel::Brovan::Game::Zones {

// The generator is required, while the season feature may be missing and is then null.
BrovanOfficeRoomProcedureGeneratorService::BrovanOfficeRoomProcedureGeneratorService(Platform::DI::DiContainer& c)
    : BrovanOfficeRoomProcedureGeneratorService(c.Resolve<Brovan::Procedures::IProcedureGeneratorService>(),
                                                c.TryResolve<Brovan::Season::ISeasonProceduresFeature>()) {}

std::unique_ptr<Brovan::Procedures::ProcedureModel> BrovanOfficeRoomProcedureGeneratorService::CreateProcedure(
    const OfficeRoomController& office) {
    std::string procedureId = office.OfficeModel().GetProcedureId(office.Model().level);
    std::string procedureType = office.ProcedureType();
    if (season) {
        // Id and type are overridden separately, each starting from the office's own value.
        procedureId = season->CheckProcedureIdOverride(procedureId, office);
        procedureType = season->CheckProcedureTypeOverride(procedureType, office);
    }
    return generator.Generate(procedureId, office.Model().id, procedureType);
}

std::unique_ptr<Brovan::Procedures::ProcedureModel> BrovanOfficeRoomProcedureGeneratorService::GenerateFromPersistent(
    const Brovan::Procedures::ProcedurePersistentModel& record) {
    // No season check here: a saved procedure is rebuilt from its record as it was, whatever the
    // season is now.
    return generator.GenerateFromPersistent(record);
}

} // namespace Tamsel::Brovan::Game::Zones

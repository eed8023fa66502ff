#pragma once

#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonCaseService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPremiumPurchaseService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPrizeControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonStartConditionsService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonTimeProvider.h"

namespace Tamsel::Brovan::Season {

// A season's do-nothing ports, held together: a season over them starts only when forced, on a clock that
// stands still. They must outlive the seasons given them.
struct DefaultSeasonControllerPorts {
    SeasonController::Ports Ports() {
        return {time,       startConditions,  endConditions,   caseService,
                prizeClaim, prizeControllers, premiumPurchase, pointsMultiplier,
                nullptr};
    }

    DefaultSeasonTimeProvider time;
    DefaultSeasonStartConditionsService startConditions;
    DefaultSeasonEndConditionsService endConditions;
    DefaultSeasonCaseService caseService;
    DefaultSeasonPrizeClaimService prizeClaim;
    DefaultSeasonPrizeControllerFactory prizeControllers;
    DefaultSeasonPremiumPurchaseService premiumPurchase;
    DefaultSeasonPointsMultiplierService pointsMultiplier;
};

} // namespace Tamsel::Brovan::Season

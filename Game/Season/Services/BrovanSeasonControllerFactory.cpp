/*
 * Builds a season controller from its static row and the services found in the container. The
 * container is read on each call and nothing found is kept, so every season gets what the
 * container holds at that time.
 */
#include "Game/Season/Services/BrovanSeasonControllerFactory.h"

#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonCaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPremiumPurchaseService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStartConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

std::unique_ptr<Brovan::Season::SeasonController> BrovanSeasonControllerFactory::Create(
    std::shared_ptr<const Brovan::Season::SeasonStaticModel> row) {
    using namespace Brovan::Season;
    // The row is moved into the controller's creation. The services are passed by position, so
    // their order must match the aggregate that SeasonController::Create takes. The profile comes
    // from TryResolve, so it may be null, unlike the others.
    return SeasonController::Create(
        std::move(row),
        {container.Resolve<ISeasonTimeProvider>(), container.Resolve<ISeasonStartConditionsService>(),
         container.Resolve<ISeasonEndConditionsService>(), container.Resolve<ISeasonCaseService>(),
         container.Resolve<ISeasonPrizeClaimService>(), container.Resolve<ISeasonPrizeControllerFactory>(),
         container.Resolve<ISeasonPremiumPurchaseService>(), container.Resolve<ISeasonPointsMultiplierService>(),
         container.TryResolve<User::BrovanUserModel>()});
}

} // namespace Tamsel::Brovan::Game::Season

#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
}
namespace Tamsel::Brovan::Game::Season {
class ISeasonEndDialogService;
class IBrovanSeasonPremiumPurchaseService;
class IBrovanSeasonPrizeClaimService;
} // namespace Tamsel::Brovan::Game::Season

namespace Tamsel::Brovan::Game::Tasks {

// Lets the season services act now that play runs: prize claims unlocked and checked, the season-end dialog
// allowed and tried, and, while a season or post-season is active, its claimed prizes and milestones
// re-evaluated. Completes.
class TaskEnableSeasonServices : public Core::Task {
public:
    Season::IBrovanSeasonPrizeClaimService* _prizeClaimService = nullptr;
    Season::ISeasonEndDialogService* _endDialogService = nullptr;
    Brovan::Season::ISeasonsSystem* _seasonsSystem = nullptr;
    // Null in a scene without the season services.
    Season::IBrovanSeasonPremiumPurchaseService* _premiumPurchase = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks

/*
 * Decides whether a pack may be offered by passing it through two gates: the managers it would
 * still add, for packs in a fixed table, then the state of the no-ads offer for one of them. The
 * answer is worked out afresh on each call, so it follows the player's managers as they change.
 * The services are held by reference or raw pointer and must outlive this object.
 */
#include "Game/Shop/ShopItemAvailabilityService.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tamsel::Brovan::Game::Shop {

namespace {

// A minimum of 0 still has an effect: the pack needs a row, though no number of held managers can
// take it off offer.
constexpr std::array<std::pair<std::string_view, int>, 5> MINIMUMS{{
    {"starter_pack", 0},
    {"advanced_pack", 1},
    {"academic_pack", 1},
    {"master_pack", 2},
    {ShopItemAvailabilityService::NO_ADS_PACK, 1},
}};

} // namespace

ShopItemAvailabilityService::ShopItemAvailabilityService(Platform::DI::DiContainer& container)
    : ShopItemAvailabilityService(container.Resolve<Core::Game::Base::Model::IGameStaticModel>(),
                                  container.Resolve<Tamsel::Managers::IManagerService>(),
                                  container.TryResolve<Video::IVideoService>()) {}

int ShopItemAvailabilityService::MinimumNewManagers(std::string_view staticId) {
    const auto found =
        std::find_if(MINIMUMS.begin(), MINIMUMS.end(), [&](const auto& entry) { return entry.first == staticId; });
    return found == MINIMUMS.end() ? -1 : found->second;
}

bool ShopItemAvailabilityService::GivesEnoughNewManagers(const std::string& staticId, int minimum) const {
    const auto row = std::dynamic_pointer_cast<const BrovanInAppStaticModel>(gameData.GetInApp(staticId));
    if (!row) return false;
    if (row->managers.empty()) return true;
    const auto had = std::count_if(row->managers.begin(), row->managers.end(),
                                   [this](const std::string& id) { return managers.HasManager(id); });
    // With four managers listed and two held, 4 - 2 = 2 meets a minimum of 2; with three held, 1
    // does not. The cast keeps the subtraction signed.
    return static_cast<long>(row->managers.size()) - had >= minimum;
}

bool ShopItemAvailabilityService::IsAvailable(const std::string& staticId) const {
    // The -1 of a pack outside the table skips the row lookup too, so an id without a row passes
    // here.
    if (const int minimum = MinimumNewManagers(staticId); minimum >= 0 && !GivesEnoughNewManagers(staticId, minimum))
        return false;
    if (staticId == NO_ADS_PACK) return video && video->HasNoAdsVisible();
    return true;
}

} // namespace Tamsel::Brovan::Game::Shop

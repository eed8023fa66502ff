#pragma once

#include "Platform/Common/LivenessToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Improvements {

class BrovanZoneImprovementSubController;
class IImprovementWidgetListener;

// The zone menus' improvement rows: levels bought, and the tier's prizes claimed from the server behind the
// loading popup, each prize a prestige star. Once a claim has given its prize (or the server says it gave it
// before), the next prize due is claimed too, so that a level crossing two thresholds gives both.
class UIImprovementsAdapter {
public:
    static constexpr const char* MONEY = "money";
    static constexpr const char* GEMS = "gems";

    explicit UIImprovementsAdapter(Platform::DI::DiContainer& container) : container(container) {}

    void ImprovementLevelUp(BrovanZoneImprovementSubController& improvements, const std::string& improvementId,
                            IImprovementWidgetListener* listener);
    // The loading popup is shown already.
    void ClaimReward(BrovanZoneImprovementSubController& improvements, std::int32_t prizeIndex,
                     IImprovementWidgetListener* listener);
    // A build of the zone has ended: the prizes due are claimed first, then the zone moves to its next tier when
    // its tier is complete. A claim that fails holds the tier back, due, until its prize is claimed.
    void ClaimPendingThenGoNextTier(BrovanZoneImprovementSubController& improvements,
                                    std::function<void(bool moved)> done = {});
    // The upgrade tapped while the tier owes a prize: the prizes due are claimed, and a tier held back at a
    // build's end moves on once they are.
    void ClaimOwedPrize(BrovanZoneImprovementSubController& improvements, std::function<void(bool moved)> done = {});

private:
    using Settled = std::function<void(bool)>;
    void Claim(std::weak_ptr<BrovanZoneImprovementSubController*> improvements, std::int32_t prizeIndex,
               IImprovementWidgetListener* listener, Settled then);
    void GivePrize(BrovanZoneImprovementSubController& improvements, const std::string& tierId,
                   const std::string& resource, std::int32_t amount, std::int32_t prizeIndex);
    // Shows the popup and claims the next prize due, if any; then(false) when none is due.
    void ClaimNext(std::weak_ptr<BrovanZoneImprovementSubController*> improvements,
                   IImprovementWidgetListener* listener, Settled then);
    // Claims what is due; once settled, a tier due to move on does: the zone's upgrade marker follows and the
    // game saves.
    void SettleDueTier(std::weak_ptr<BrovanZoneImprovementSubController*> improvements,
                       std::function<void(bool moved)> done);

    // The menus, the server calls and the money are bound around the game's: looked up when used.
    Platform::DI::DiContainer& container;
    // A reply or a popup that comes after the game scene went reaches nothing of it.
    Platform::LivenessToken life;
};

} // namespace Tamsel::Brovan::Game::Improvements

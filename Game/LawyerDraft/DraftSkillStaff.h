#pragma once

#include "Game/Skills/Ports/ISkillStaff.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Bonuses {
class IDeliveryWorkersSpeed;
}

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerDraftSystem;

// What the skills renew: a rare draft's activation drafts anew, and the delivery workers take their speed again.
class DraftSkillStaff : public Skills::ISkillStaff {
public:
    DraftSkillStaff(LawyerDraftSystem& draft, Bonuses::IDeliveryWorkersSpeed& deliveryWorkers)
        : draft(draft), deliveryWorkers(deliveryWorkers) {}
    explicit DraftSkillStaff(Platform::DI::DiContainer& container);

    void GenerateDraftCandidates() override;
    void UpdateDeliveryWorkersSpeed() override;

private:
    LawyerDraftSystem& draft;
    Bonuses::IDeliveryWorkersSpeed& deliveryWorkers;
};

} // namespace Tamsel::Brovan::Game::Lawyers

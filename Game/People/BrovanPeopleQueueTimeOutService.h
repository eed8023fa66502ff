#pragma once

#include "Modules/People/Runtime/Secondary/IPeopleQueueTimeOutService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::People {

class IPeopleOfficeZones;

// An office's clients wait the office row's time-out times the queue time-out bonuses; nobody else has one.
class BrovanPeopleQueueTimeOutService : public Brovan::People::IPeopleQueueTimeOutService {
public:
    BrovanPeopleQueueTimeOutService(const Bonuses::BrovanBonusesService& bonuses, const IPeopleOfficeZones& offices)
        : bonuses(bonuses), offices(offices) {}
    explicit BrovanPeopleQueueTimeOutService(Platform::DI::DiContainer& container);

    float GetCustomTimeOut(const Brovan::People::BrovanPeopleController& controller) const override;

private:
    const Bonuses::BrovanBonusesService& bonuses;
    const IPeopleOfficeZones& offices;
};

} // namespace Tamsel::Brovan::Game::People

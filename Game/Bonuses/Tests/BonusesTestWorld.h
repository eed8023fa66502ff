/*
 * Builds the bonuses system, the real events listener and the formulas over one in-memory record.
 * A test sets values with Local and Global, then reads results from service, or counts in workers
 * the speed updates that the listener passes on. Flipping video.watching changes the global profit
 * bonus.
 */
#pragma once

#include "Game/Bonuses/BrovanBonusesEventsListener.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"

#include <string>

namespace Tamsel::Brovan::Game::Bonuses::Testing {

// The base is spelled with Brovan:: because this struct's own name hides the Video namespace here.
struct Video : Brovan::Video::VideoProfitsService {
    // With no manager unlocked, watching raises an otherwise bonus-free profit multiplier from 1
    // to 1.5.
    float GetProfitsBonus() const override { return watching ? 0.5f : 0.0f; }
    bool watching = false;
};

// Counts the calls, so a test can tell one recompute from none or several.
struct Workers : IDeliveryWorkersSpeed {
    void UpdateDeliveryWorkersSpeed() override { ++updates; }
    int updates = 0;
};

// Bonus values held in memory, with no manager hired and no video watched, and the formulas over them.
struct BonusesTestWorld {
    // A room's own value of a bonus.
    void Local(const std::string& id, float value, const std::string& zoneId) {
        bonuses.AddToBonus(
            Brovan::Bonuses::BonusesSystem::GetBonusName(id, Brovan::Bonuses::eBonusesType::LOCAL, zoneId), value);
    }
    void Global(const std::string& id, float value) {
        bonuses.AddToBonus(Brovan::Bonuses::BonusesSystem::GetBonusName(id, Brovan::Bonuses::eBonusesType::GLOBAL, ""),
                           value);
    }

    // Declaration order is construction order: listener needs workers, bonuses needs listener,
    // service needs the rest.
    Tamsel::Statistics::HeldStatisticsRecord store;
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    Workers workers;
    BrovanBonusesEventsListener listener{workers};
    Brovan::Bonuses::BonusesSystem bonuses{statistics, listener};
    Brovan::Managers::Testing::FakeManagers managers;
    Video video;
    BrovanBonusesService service{{bonuses, managers, video, managers}};
};

} // namespace Tamsel::Brovan::Game::Bonuses::Testing

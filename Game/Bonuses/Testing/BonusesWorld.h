/*
 * Wires a BrovanBonusesService to a real bonuses system for tests that need the formulas but not
 * the update events. Values are added through the bonuses member and read back through service.
 */
#pragma once

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"

#include <string>

namespace Tamsel::Brovan::Game::Bonuses::Testing {

// The bonuses service over bonus values a test adds, with no manager hired and no video watched.
struct BonusesWorld {
    // Does nothing on an update, since BonusesSystem is constructed with a listener.
    struct Quiet : Brovan::Bonuses::IBonusesEventsListener {
        void OnBonusUpdated(const std::string&, float) override {}
    };

    // Members are built in this order, and each one takes those above it, so the order must stay.
    Tamsel::Statistics::HeldStatisticsRecord store;
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    Quiet quiet;
    Brovan::Bonuses::BonusesSystem bonuses{statistics, quiet};
    Brovan::Managers::Testing::FakeManagers managers;
    Video::VideoProfitsService video;
    // The fake managers fill two roles, multipliers and unlocked counts.
    BrovanBonusesService service{{bonuses, managers, video, managers}};
};

} // namespace Tamsel::Brovan::Game::Bonuses::Testing

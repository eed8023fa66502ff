/*
 * Traces by name the calls that would set up or change prestige, and gives fixed answers to the
 * two getters, so CurrentPrestige stays at 0 however often AddStar is called.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Save/Ports/IPrestigeService.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Testing {

struct RecordingPrestige : TracePart, IPrestigeService {
    using TracePart::TracePart;
    void Initialize() override { Record("Initialize"); }
    void RefreshPrestige() override { Record("RefreshPrestige"); }
    std::int32_t CurrentPrestige() const override { return 0; }
    void AddStar() override { Record("AddStar"); }
    std::string BonusName() const override { return "GLOBAL_PRESTIGE"; }
};

} // namespace Tamsel::Brovan::Game::Testing

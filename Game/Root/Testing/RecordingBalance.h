/*
 * Answers balance questions with constants, so that only calls leave a mark, none of them changing
 * a later answer.
 */
#pragma once

#include "Game/Balance/IBrovanBalanceService.h"
#include "Game/Root/Testing/CallTrace.h"

namespace Tamsel::Brovan::Game::Testing {

// The hourly salaries, paying nothing: an hour applied is recorded.
struct RecordingBalance : RecordedTicked<Balance::IBrovanBalanceService> {
    using RecordedTicked::RecordedTicked;
    void ResetHourlyTimer() override {}
    void ApplyHourlyBalance() override { Record("ApplyHourlyBalance"); }
    double GetLawyerAndEmployeeSalaryExpenses() const override { return 0; }
    float GetHourlyTimer() const override { return 30.0f; }
    // Stays true even straight after ApplyHourlyBalance, so a caller that loops until it turns
    // false would not stop.
    bool ShouldApplyHourlyBalance() override { return true; }
};

} // namespace Tamsel::Brovan::Game::Testing

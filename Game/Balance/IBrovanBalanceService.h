#pragma once

namespace Tamsel::Brovan::Game::Balance {

// The hourly balance: every game hour the salaries of the staff leave the money balance.
class IBrovanBalanceService {
public:
    virtual ~IBrovanBalanceService() = default;
    // Sets the hourly timer to secondsPerGameHour.
    virtual void Initialize() = 0;
    virtual void ResetHourlyTimer() = 0;
    // Lowers the timer; at 0 or below applies the hourly balance and sets it to secondsPerGameHour again (the
    // overshoot is dropped).
    virtual void Tick(float deltaTime) = 0;
    // Sets the timer to 0.
    virtual void Dispose() = 0;
    // Pays the hour's salaries, or what money there is when it is short.
    virtual void ApplyHourlyBalance() = 0;
    virtual double GetLawyerAndEmployeeSalaryExpenses() const = 0;
    // The length of a game hour (not the time left of it).
    virtual float GetHourlyTimer() const = 0;
    // False while a skill that waives the staff's expenses is active; that skill is told it was applied.
    virtual bool ShouldApplyHourlyBalance() = 0;
};

} // namespace Tamsel::Brovan::Game::Balance

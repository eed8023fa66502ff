#pragma once

namespace Tamsel::Brovan::Game::Balance {

// The hourly balance: every game hour the salaries of the staff leave the money balance.
class IBrovanBalanceService {
public:
    virtual ~IBrovanBalanceService() = default;
    // Sets the hourly timer to secondsPerGameHour.
    virtual void Initialize() = 0;
    // Lowers the timer; at 0 or below applies the hourly balance and sets it to secondsPerGameHour again.
    virtual void Tick(float deltaTime) = 0;
    // Sets the timer to 0.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Game::Balance

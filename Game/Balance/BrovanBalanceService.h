#pragma once

#include "Game/Balance/IBrovanBalanceService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Balance {

class IHiredStaffSalaries;

// Pays the staff once a game hour of play (salaries are not charged for the time away). A firm short of money
// pays what it has, and owes nothing afterwards.
class BrovanBalanceService : public IBrovanBalanceService {
public:
    BrovanBalanceService(const Settings::BalanceSettings& settings, Brovan::Currency::ICurrencyService& currencies,
                         UI::IBrovanUISystem& ui, const IHiredStaffSalaries& salaries,
                         const Brovan::Skills::ISkillService& skills)
        : settings(settings), currencies(currencies), ui(ui), salaries(salaries), skills(skills) {}
    explicit BrovanBalanceService(Platform::DI::DiContainer& container);

    void Initialize() override { ResetHourlyTimer(); }
    void ResetHourlyTimer() override;
    void Tick(float deltaTime) override;
    void Dispose() override { timer = 0.0f; }
    void ApplyHourlyBalance() override;
    double GetLawyerAndEmployeeSalaryExpenses() const override;
    float GetHourlyTimer() const override;
    bool ShouldApplyHourlyBalance() override;

    // Seconds left of the current game hour.
    float TimeLeft() const { return timer; }

private:
    const Settings::BalanceSettings& settings;
    Brovan::Currency::ICurrencyService& currencies;
    UI::IBrovanUISystem& ui;
    const IHiredStaffSalaries& salaries;
    const Brovan::Skills::ISkillService& skills;
    float timer = 0.0f;
};

} // namespace Tamsel::Brovan::Game::Balance

/*
 * Counts play time down and, at the end of a game hour, takes the staff's salaries from the money
 * and shows the change in the header. Tick leads to ApplyHourlyBalance, which asks about the
 * waiving skill, sums both halves of the salaries and spends what can be paid. The timer starts at
 * 0, so Initialize must come before the first Tick, or that Tick pays at once.
 */
#include "Game/Balance/BrovanBalanceService.h"

#include "Game/Balance/Ports/IHiredStaffSalaries.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Balance {

namespace {
constexpr const char* EMPLOYEE = "Employee";
}

BrovanBalanceService::BrovanBalanceService(Platform::DI::DiContainer& container)
    : BrovanBalanceService(container.Resolve<Settings::BalanceSettings>(),
                           container.Resolve<Brovan::Currency::ICurrencyService>(),
                           container.Resolve<UI::IBrovanUISystem>(), container.Resolve<IHiredStaffSalaries>(),
                           container.Resolve<Brovan::Skills::ISkillService>()) {}

void BrovanBalanceService::ResetHourlyTimer() { timer = settings.secondsPerGameHour; }

void BrovanBalanceService::Tick(float deltaTime) {
    timer -= deltaTime;
    // One call pays one hour at most: with 30 seconds to the hour, a step of 95 still pays once.
    if (timer > 0.0f) return;
    ApplyHourlyBalance();
    ResetHourlyTimer();
}

void BrovanBalanceService::ApplyHourlyBalance() {
    if (!ShouldApplyHourlyBalance()) return;
    Tamsel::Currency::ICurrencyController* money = currencies.MoneyController();
    if (!money) return;
    double amount = GetLawyerAndEmployeeSalaryExpenses();
    // With 70 in hand and 120 due, the amount becomes 70, which the spending and the header then
    // both use.
    if (!money->CanAffordCurrencyPrice(amount)) amount = money->GetAmount();
    money->SpendAmount(amount, EMPLOYEE, EMPLOYEE, "");
    ui.Header().ShowMoneyChangedTab(-amount, Platform::Localization::Localization::GetText("UI_SALARIES", "UI"));
}

double BrovanBalanceService::GetLawyerAndEmployeeSalaryExpenses() const {
    double total = 0.0;
    for (const double salary : salaries.HiredLawyerSalaries()) total += salary;
    for (const double salary : salaries.HiredEmployeeSalaries()) total += salary;
    return total;
}

float BrovanBalanceService::GetHourlyTimer() const { return settings.secondsPerGameHour; }

bool BrovanBalanceService::ShouldApplyHourlyBalance() {
    Brovan::Skills::IActiveSkill* skill = skills.SearchActiveSkill(Brovan::Skills::eSkillType::NO_EMPLOYEES_EXPENSES);
    if (!skill) return true;
    // Asking has an effect: the skill is told here, before the money controller is looked up, so
    // call this once for each hour to be paid.
    skill->EffectApplied();
    return false;
}

} // namespace Tamsel::Brovan::Game::Balance

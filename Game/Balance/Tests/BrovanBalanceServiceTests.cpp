/*
 * Checks the hourly payment against fakes for the money, staff and skills: the amount taken and
 * shown, the waiver, and the timer over several frames. A last test reads the salaries through a
 * container whose lawyers' registry is bound late.
 */
#include "Game/Balance/BrovanBalanceService.h"
#include "Game/Balance/HiredStaffSalaries.h"
#include "Game/Balance/Ports/IHiredStaffSalaries.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/UI/DefaultBrovanHeader.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Balance;

using Tamsel::Brovan::Currency::Testing::Currencies;
using Tamsel::Brovan::Currency::Testing::Money;

// Public lists in place of the registries, so a test can change who is paid.
class Staff : public IHiredStaffSalaries {
public:
    std::vector<double> HiredLawyerSalaries() const override { return lawyers; }
    std::vector<double> HiredEmployeeSalaries() const override { return employees; }
    std::vector<double> lawyers{45.0, 25.0};
    std::vector<double> employees{50.0};
};

// A firm paying 120 an hour: two lawyers (45, 25) and an employee (50).
struct Firm {
    // Starts the timer as the game would; without it the first Tick would already pay.
    explicit Firm(double cash) : money(cash) { balance.Initialize(); }
    Tamsel::Brovan::Game::Settings::BalanceSettings settings;
    Money money;
    Currencies currencies{money};
    Tamsel::Brovan::Game::UI::DefaultBrovanUISystem ui;
    Staff staff;
    Tamsel::Brovan::Skills::Testing::FakeSkillService skills;
    // Declared last, as it keeps references to the members above and so is destroyed before them.
    BrovanBalanceService balance{settings, currencies, ui, staff, skills};
};

TEST(BrovanBalanceService, TheHoursSalariesLeaveTheMoneyAndTheHeaderShowsThemOrWhatWasLeft) {
    struct Case {
        double cash;
        double left;
        double shown;
    };
    // 500 and 120 cover the 120 due, the second exactly. 70 is paid out whole, and a firm with 0
    // pays 0 yet still gets its header message.
    for (const Case& c : {Case{500, 380, -120}, Case{120, 0, -120}, Case{70, 0, -70}, Case{0, 0, 0}}) {
        Firm firm(c.cash);
        EXPECT_DOUBLE_EQ(firm.balance.GetLawyerAndEmployeeSalaryExpenses(), 120.0);
        firm.balance.ApplyHourlyBalance();
        EXPECT_DOUBLE_EQ(firm.money.amount, c.left) << c.cash;
        EXPECT_DOUBLE_EQ(firm.ui.Header().LastMoneyChange(), c.shown) << c.cash;
        EXPECT_EQ(firm.ui.Header().LastMoneyChangeText(), "UI_SALARIES");
        // Compares the record from its first space on, so only the reason is checked here. Reading
        // the first entry also shows that a spend of 0 is recorded.
        EXPECT_EQ(firm.money.spends.at(0).substr(firm.money.spends.at(0).find(' ')), " Employee/Employee");
    }
}

TEST(BrovanBalanceService, TheNoExpensesSkillWaivesTheHourAndIsToldItApplied) {
    Firm firm(500);
    using Tamsel::Brovan::Skills::eSkillType;
    // A skill of another type waives nothing.
    firm.skills.Add(eSkillType::SPAWN_CLIENTS, 1.0f);
    Tamsel::Brovan::Skills::Testing::FakeActiveSkill& waiver = firm.skills.Add(eSkillType::NO_EMPLOYEES_EXPENSES, 1.0f);
    firm.balance.ApplyHourlyBalance();
    EXPECT_DOUBLE_EQ(firm.money.amount, 500);
    EXPECT_TRUE(firm.money.spends.empty());
    // Exactly one use: the waiver is told once for the one hour it covered.
    EXPECT_EQ(waiver.uses, 1);
}

TEST(BrovanBalanceService, AGameHourOfFramesPaysOnceAndTheNextHourStartsFullWithoutTheOvershoot) {
    Firm firm(1000);
    EXPECT_FLOAT_EQ(firm.balance.GetHourlyTimer(), 30.0f);
    // Leaves 0.2 of the 30 seconds, so nothing is due yet.
    firm.balance.Tick(29.8f);
    EXPECT_TRUE(firm.money.spends.empty());
    // A frame of 0.5 s when 0.2 s were left.
    firm.balance.Tick(0.5f);
    // 0.2 - 0.5 falls below 0, and 1000 - 120 is left.
    EXPECT_DOUBLE_EQ(firm.money.amount, 880);
    EXPECT_FLOAT_EQ(firm.balance.TimeLeft(), 30.0f);
    // 0.1 seconds remain, so there is still one payment. Had the overshoot of 0.3 been carried
    // over, this step would have paid again.
    firm.balance.Tick(29.9f);
    EXPECT_EQ(firm.money.spends.size(), 1u);
    firm.balance.Dispose();
    EXPECT_FLOAT_EQ(firm.balance.TimeLeft(), 0.0f);
}

TEST(HiredStaffSalaries, TheLawyersHalfComesFromTheRegistryBoundAfterTheBalance) {
    struct Lawyers : IHiredLawyerSalaries {
        std::vector<double> HiredLawyerSalaries() const override { return {10.0, 12.0}; }
    } lawyers;
    Platform::DI::DiContainer container;
    HiredStaffSalaries salaries{container};
    EXPECT_TRUE(salaries.HiredLawyerSalaries().empty()) << "no registry: nobody to pay";
    // The same salaries object is asked before and after this binding, which shows that it does
    // not remember the first, empty answer.
    container.Bind<IHiredLawyerSalaries>().FromInstance(static_cast<IHiredLawyerSalaries&>(lawyers));
    EXPECT_EQ(salaries.HiredLawyerSalaries(), (std::vector<double>{10.0, 12.0}));
    // The halves are independent: binding the lawyers leaves the employees' list empty.
    EXPECT_TRUE(salaries.HiredEmployeeSalaries().empty());
}

} // namespace

#pragma once

#include "packages/quests/Runtime/Primary/IGoalChecker.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::Quests {

// A goal on a named counter: the integer counter when it is not 0, else the float one when it is not 0, else
// the double one; a fractional counter is cut toward zero and held to the 32-bit range (a money total can pass
// it).
class GoalStatisticChecker : public IGoalChecker {
public:
    explicit GoalStatisticChecker(const Statistics::IStatisticsSystem& statistics) : statistics(statistics) {}
    explicit GoalStatisticChecker(Platform::DI::DiContainer& container);

    std::int32_t GetActualValue(const std::string& parameter) override;

    // The value cut toward zero and held to the 32-bit range; NaN is 0.
    static std::int32_t Saturated(double value);

private:
    const Statistics::IStatisticsSystem& statistics;
};

} // namespace Tamsel::Quests

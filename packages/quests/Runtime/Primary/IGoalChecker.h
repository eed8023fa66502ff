#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Quests {

// Measures a goal: the current value of what the goal's parameter names.
class IGoalChecker {
public:
    virtual ~IGoalChecker() = default;
    virtual std::int32_t GetActualValue(const std::string& parameter) = 0;
};

} // namespace Tamsel::Quests

#include "Core/Game/Utils/RandomIdGenerator.h"

#include "Core/Game/Utils/DateTimeExtensions.h"
#include "Platform/Engine/Random.h"

#include <chrono>

namespace Tamsel::Core::Game::Utils {

std::string RandomIdGenerator::GenerateNewId() {
    const auto now = std::chrono::time_point_cast<Platform::TimeSpan>(std::chrono::system_clock::now());
    const int seconds = DateTimeExtensions::ToTimestamp(now);
    // The upper bound is excluded, so the largest int is never drawn.
    const int number = random->Range(100000, 2147483647);
    return "ID" + std::to_string(seconds) + "-" + std::to_string(number);
}

} // namespace Tamsel::Core::Game::Utils

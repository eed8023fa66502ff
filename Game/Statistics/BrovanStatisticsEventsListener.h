/*
 * Gives the statistics package a listener whose overloads for int, double and float ignore what
 * they are told, so nothing in the game reacts through this port.
 */
#pragma once

#include "packages/statistics/Runtime/Secondary/IStatisticsEventsListener.h"

namespace Tamsel::Brovan::Game::Statistics {

// The game does nothing on a counter's change.
class BrovanStatisticsEventsListener : public Tamsel::Statistics::IStatisticsEventsListener {
public:
    void OnStatisticIntValueChanged(const std::string&, std::int32_t) override {}
    void OnStatisticDoubleValueChanged(const std::string&, double) override {}
    void OnStatisticFloatValueChanged(const std::string&, float) override {}
};

} // namespace Tamsel::Brovan::Game::Statistics

#pragma once

#include "BaseGame/Analytics/IAttributionProgressCollector.h"

namespace Tamsel::Analytics {

// The game's progress for attribution: its goal is always the first office.
class BrovanCollector final : public IAttributionProgressCollector {
public:
    std::string GetCurrentGoal() const override { return "OFFICE_001"; }
};

} // namespace Tamsel::Analytics

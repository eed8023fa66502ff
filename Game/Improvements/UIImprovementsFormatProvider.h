#pragma once

#include <string>

namespace Tamsel::Brovan::Improvements {
class ImprovementModel;
}

namespace Tamsel::Brovan::Game::Improvements {

// An improvement's description with its value: the factor times the next level (the current one at the
// maximum), as a whole number for counts, as a percentage figure for the other bonuses, and not at all for the
// improvements whose effect is not a figure.
class UIImprovementsFormatProvider {
public:
    std::string GetDescriptionTextFormatted(const Brovan::Improvements::ImprovementModel& improvement) const;
};

} // namespace Tamsel::Brovan::Game::Improvements

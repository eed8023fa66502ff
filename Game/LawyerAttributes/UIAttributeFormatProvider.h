#pragma once

#include <string>

namespace Tamsel::Brovan::LawyerAttributes {
struct UIAttributeModel;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The value of a lawyer card's row as its statistic reads, in the current culture.
class UIAttributeFormatProvider {
public:
    std::string FormatAttributeValue(const Brovan::LawyerAttributes::UIAttributeModel& attribute) const;
};

} // namespace Tamsel::Brovan::Game::Lawyers

#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

#include <string>

namespace Tamsel::Brovan::LawyerAttributes {

// One row of a lawyer card.
struct UIAttributeModel {
    // Sprite name.
    std::string icon;
    // Text key.
    std::string title;
    float value = 0.0f;
    eRarity rarity = eRarity::COMMON;
    // The statistic the attribute improves.
    std::string stat;
};

} // namespace Tamsel::Brovan::LawyerAttributes

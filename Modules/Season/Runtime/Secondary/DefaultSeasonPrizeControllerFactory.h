/*
 * Answers null for whichever prize step it is asked about, the interface's answer for a kind the
 * game does not know.
 */
#pragma once

#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPrizeControllerFactory.h"

namespace Tamsel::Brovan::Season {

// No prize kind has a controller.
class DefaultSeasonPrizeControllerFactory : public ISeasonPrizeControllerFactory {
public:
    std::unique_ptr<SeasonPrizeController> Create(const SeasonPrizeModel&) override { return nullptr; }
};

} // namespace Tamsel::Brovan::Season

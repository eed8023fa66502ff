#pragma once

#include <memory>

namespace Tamsel::Brovan::Season {

class SeasonPrizeController;
struct SeasonPrizeModel;

// The controller of a prize step by its kind; null for a kind the game does not know.
class ISeasonPrizeControllerFactory {
public:
    virtual ~ISeasonPrizeControllerFactory() = default;
    virtual std::unique_ptr<SeasonPrizeController> Create(const SeasonPrizeModel& prize) = 0;
};

} // namespace Tamsel::Brovan::Season

#pragma once

#include <memory>

namespace Tamsel::Brovan::Season {

class SeasonController;
struct SeasonStaticModel;

// Makes the controller of a season row, with its model, its track and its collaborators, not started.
class ISeasonControllerFactory {
public:
    virtual ~ISeasonControllerFactory() = default;
    virtual std::unique_ptr<SeasonController> Create(std::shared_ptr<const SeasonStaticModel> row) = 0;
};

} // namespace Tamsel::Brovan::Season

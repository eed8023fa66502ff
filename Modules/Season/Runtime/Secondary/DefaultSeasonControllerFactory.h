#pragma once

#include "Modules/Season/Runtime/Secondary/DefaultSeasonControllerPorts.h"
#include "Modules/Season/Runtime/Secondary/ISeasonControllerFactory.h"

namespace Tamsel::Brovan::Season {

// Seasons over do-nothing ports. The factory outlives the seasons it makes.
class DefaultSeasonControllerFactory : public ISeasonControllerFactory {
public:
    std::unique_ptr<SeasonController> Create(std::shared_ptr<const SeasonStaticModel> row) override {
        return SeasonController::Create(std::move(row), ports.Ports());
    }

private:
    DefaultSeasonControllerPorts ports;
};

} // namespace Tamsel::Brovan::Season

#pragma once

#include "Modules/Season/Runtime/Primary/SeasonModel.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonControllerPorts.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Season::Testing {

// The do-nothing ports of a season for test fakes that stand for one, with a model to make it on.
struct DoNothingSeasonPorts : DefaultSeasonControllerPorts {
    SeasonController::Ports MakePorts() { return Ports(); }
    // A model of an empty row of that id.
    std::shared_ptr<SeasonModel> MakeModel(const std::string& id = "SEASON_TEST") {
        auto row = std::make_shared<SeasonStaticModel>();
        row->id = id;
        return std::make_shared<SeasonModel>(row, endConditions);
    }
};

} // namespace Tamsel::Brovan::Season::Testing

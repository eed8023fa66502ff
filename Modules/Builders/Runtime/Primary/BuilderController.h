#pragma once

#include "Modules/Builders/Runtime/Primary/BuilderModel.h"

#include <memory>

namespace Tamsel::Brovan::Builders {

class IBuilderView;

// One builder team: idle, or working on one zone with its figures on the zone's free builder slots. The view
// may be absent; the team still counts, works and rests.
class BuilderController {
public:
    BuilderController(std::unique_ptr<BuilderModel> model, IBuilderView* view);

    const BuilderModel& Model() const { return *model; }
    IBuilderView* View() const { return view; }
    bool IsBusy() const { return model->IsBusy(); }
    Tamsel::Zones::ZoneController* WorkingZone() const { return model->workingZone; }

    // False when the team works already; otherwise it works on the zone, its figures on the zone's free slots of
    // its slot type, in slot order.
    bool GoWork(Tamsel::Zones::ZoneController& zone);
    // Hides the figures and leaves the zone; whether it was working.
    bool Rest();

private:
    std::unique_ptr<BuilderModel> model;
    IBuilderView* view;
};

} // namespace Tamsel::Brovan::Builders

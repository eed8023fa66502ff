#pragma once

#include "packages/zones/Runtime/Primary/ZoneModel.h"

#include <memory>
#include <utility>

namespace Tamsel::Zones {

class IZoneView;

// Stand-in for the zone controller until the zones land: it owns its model and holds the view bound to it;
// re-evaluating the zone does nothing yet.
class ZoneController {
public:
    explicit ZoneController(std::unique_ptr<ZoneModel> model) : model(std::move(model)) {}
    virtual ~ZoneController() = default;
    ZoneController(const ZoneController&) = delete;
    ZoneController& operator=(const ZoneController&) = delete;

    ZoneModel& Model() const { return *model; }
    IZoneView* View() const { return view; }

    virtual void BindView(IZoneView& zoneView) { view = &zoneView; }
    virtual void RefreshZoneLogic() {}

private:
    std::unique_ptr<ZoneModel> model;
    IZoneView* view = nullptr;
};

} // namespace Tamsel::Zones

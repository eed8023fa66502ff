#pragma once

#include "packages/zones/Runtime/Secondary/IZoneBuildJobView.h"

namespace Tamsel::Zones {

// A build progress widget that shows nothing; it remembers only its zone.
class ZoneBuildJobDefaultView : public IZoneBuildJobView {
public:
    ZoneController* Zone() const override { return zone; }
    void Initialize() override {}
    void Dispose() override {}
    void BindTo(ZoneController& boundZone) override { zone = &boundZone; }
    void ShowSpeed(std::int32_t) override {}
    void ShowProgress(float) override {}
    void ShowRemainingTime(float) override {}
    void Show() override {}
    void Hide() override {}

private:
    ZoneController* zone = nullptr;
};

} // namespace Tamsel::Zones

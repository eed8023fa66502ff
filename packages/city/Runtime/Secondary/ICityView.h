#pragma once

#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Time {
class ITimeScheduled;
}

namespace Tamsel::City {

// A city scene's view.
class ICityView {
public:
    virtual ~ICityView() = default;
    // Takes its collaborators; the city injects the view it finds.
    virtual void Inject(Platform::DI::DiContainer&) {}
    virtual std::vector<Time::ITimeScheduled*> TimeScheduledElements() const = 0;
    virtual void Initialize() = 0;
    // Centres the camera on the view's zoom point with its zoom over 0.5 seconds and sets the camera's four
    // volume planes from the view's plane objects.
    virtual void SetupCameraBounds() = 0;
};

} // namespace Tamsel::City

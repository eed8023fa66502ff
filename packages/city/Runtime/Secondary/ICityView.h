#pragma once

namespace Tamsel::City {

// A city scene's view.
class ICityView {
public:
    virtual ~ICityView() = default;
    // Centres the camera on the view's zoom point with its zoom over 0.5 seconds and sets the camera's four
    // volume planes from the view's plane objects.
    virtual void SetupCameraBounds() = 0;
};

} // namespace Tamsel::City

#pragma once

#include "packages/select/Runtime/Primary/ISelectService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Gestures;
struct SimpleTap;
} // namespace Platform::Engine
namespace Tamsel::Camera {
class ICameraService;
}
namespace Tamsel::Core::UI {
class FilteredInputModule;
}

namespace Tamsel::Select {

class ISelectServiceEventsListener;

// Listens to the simple taps, casts a ray from the camera through the tapped point against the "Gameplay"
// layer (triggers included) and reports the object hit, unless the tap fell on the UI or the lock holds
// another name. The lock is the UI input module's clickable object, which the UI also sets while a menu is
// shown, so one lock serves both.
class SelectService : public ISelectService {
public:
    static constexpr const char* LAYER_MASK_NAME = "Gameplay";

    explicit SelectService(Platform::DI::DiContainer& container);
    SelectService(Platform::Engine::Gestures& gestures, ISelectServiceEventsListener& listener,
                  Camera::ICameraService& cameraService, Core::UI::FilteredInputModule& inputModule)
        : gestures(gestures), listener(listener), cameraService(cameraService), inputModule(inputModule) {}
    ~SelectService() override;

    const std::string& ObjectNameFilter() const override;
    void Initialize() override;
    void Dispose() override;
    void Lock(const std::string& objectName) override;
    void Unlock() override;

    bool IsSubscribedToEvents() const { return tapListener != 0; }

private:
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnSimpleTap(const Platform::Engine::SimpleTap& tap);

    Platform::Engine::Gestures& gestures;
    ISelectServiceEventsListener& listener;
    Camera::ICameraService& cameraService;
    Core::UI::FilteredInputModule& inputModule;
    int tapListener = 0;
};

} // namespace Tamsel::Select

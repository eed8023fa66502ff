#pragma once

namespace Tamsel::Core {

// The loading screen a main-scene change shows (the UI framework's loading-screen menu). Once its show has
// finished, the screen calls the kernel's MarksLoadingScreenAsShown.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
};

} // namespace Tamsel::Core

#pragma once

#include "Core/Game/Kernel/ILoadingScreen.h"

namespace Tamsel::Core {
class Kernel;
}

namespace Tamsel::Brovan::Game::Travel {

// The loading screen until the game's menus have one: it shows and hides at once and, when there is a kernel,
// tells it the show has finished, as the menu does.
class LocalLoadingScreen : public Core::ILoadingScreen {
public:
    LocalLoadingScreen() = default;
    explicit LocalLoadingScreen(Core::Kernel* kernel) : kernel(kernel) {}

    bool IsVisible() const override { return visible; }
    void Show() override;
    void Hide() override { visible = false; }
    float Progress() const override { return progress; }
    void SetProgress(float value) override { progress = value; }

private:
    Core::Kernel* kernel = nullptr;
    bool visible = false;
    float progress = 0.0f;
};

} // namespace Tamsel::Brovan::Game::Travel

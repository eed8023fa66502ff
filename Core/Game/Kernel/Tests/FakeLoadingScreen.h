#pragma once

#include "Core/Game/Kernel/ILoadingScreen.h"

#include <vector>

namespace Platform::Engine {
class World;
}

namespace Tamsel::Core {

class Kernel;

// FAKE for tests: a loading screen without a screen. Its show takes `showFrames` frames, after which it tells
// the kernel, as the real screen does; it records what it is told.
class FakeLoadingScreen : public ILoadingScreen {
public:
    FakeLoadingScreen(Platform::Engine::World& world, Kernel& kernel, int showFrames = 2);
    ~FakeLoadingScreen() override;
    FakeLoadingScreen(const FakeLoadingScreen&) = delete;
    FakeLoadingScreen& operator=(const FakeLoadingScreen&) = delete;

    bool IsVisible() const override { return visible; }
    void Show() override;
    void Hide() override;
    float Progress() const override { return progress; }
    void SetProgress(float value) override;

    int shows = 0;
    int hides = 0;
    std::vector<float> progressValues;

private:
    Platform::Engine::World* world;
    Kernel* kernel;
    int showFrames;
    bool visible = false;
    float progress = 0.0f;
};

} // namespace Tamsel::Core

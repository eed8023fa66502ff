#pragma once

#include "Platform/Engine/World.h"
#include "packages/walk/Runtime/SceneObjectNavigationUnit.h"
#include "packages/walk/Runtime/Secundary/INavigationEventsListener.h"
#include "packages/walk/Runtime/UnitWalkController.h"

#include <memory>
#include <string>

namespace Brovan::WalkDemo {

// One character of the demo: a scene object with a path requester, walked by its own controller; it counts
// its arrivals and failed paths.
class DemoWalker : public Tamsel::Walk::SceneObjectNavigationUnit, public Tamsel::Walk::INavigationEventsListener {
public:
    DemoWalker(Platform::Engine::World& world, std::string name, float speed);

    Tamsel::Walk::UnitWalkController& Walk() { return *walk; }
    int arrivals() const { return arrivals_; }
    int errors() const { return errors_; }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3&) override {}
    void OnNavigationError(const std::string& errorMessage) override;

private:
    std::unique_ptr<Tamsel::Walk::UnitWalkController> walk;
    int arrivals_ = 0;
    int errors_ = 0;
};

} // namespace Brovan::WalkDemo

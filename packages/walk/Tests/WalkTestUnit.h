#pragma once

#include "Platform/Engine/World.h"
#include "Platform/PathFinding/PathRequester.h"
#include "packages/walk/Runtime/SceneObjectNavigationUnit.h"
#include "packages/walk/Runtime/Secundary/INavigationEventsListener.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Walk::Testing {

// A walking character for the tests: a scene object (with a path requester when asked), its walk controller
// and a record of what its listener heard ("segment x,y,z", "completed", "error: ...").
class WalkTestUnit : public SceneObjectNavigationUnit, public INavigationEventsListener {
public:
    WalkTestUnit(Platform::Engine::World& world, const std::string& name, bool withRequester = false,
                 bool useCurves = false)
        : SceneObjectNavigationUnit(world.CreateObject(name)),
          requester(withRequester ? &object.AddComponent<Platform::PathFinding::PathRequester>() : nullptr),
          walk(std::make_unique<UnitWalkController>(requester, *this, *this, useCurves)) {}

    void OnNavigationCompleted() override {
        heard.push_back("completed");
        if (onCompleted) onCompleted();
    }
    void OnNavigationSegmentCompleted(const glm::vec3& d) override { heard.push_back("segment " + Text(d)); }
    void OnNavigationError(const std::string& errorMessage) override { heard.push_back("error: " + errorMessage); }

    static std::string Text(const glm::vec3& v) {
        auto n = [](float f) {
            std::string s = std::to_string(f);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s == "-0" ? std::string("0") : s;
        };
        return n(v.x) + "," + n(v.y) + "," + n(v.z);
    }

    Platform::PathFinding::PathRequester* requester;
    std::unique_ptr<UnitWalkController> walk;
    std::vector<std::string> heard;
    std::function<void()> onCompleted;
};

// One frame of the walk as the game root runs it.
inline void WalkFrame(UnitWalkSystem& system, float deltaTime) {
    system.EndJob();
    system.ProcessEvents();
    system.StartJob(deltaTime);
}

} // namespace Tamsel::Walk::Testing

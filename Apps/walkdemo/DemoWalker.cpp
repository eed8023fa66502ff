/*
 * Builds a walker that is both the unit its controller moves and the listener it reports to; both
 * ways a walk can end clear the moving flag, which the demo's frame handler sets again for the
 * next walk.
 */
#include "Apps/walkdemo/DemoWalker.h"

#include "Platform/PathFinding/PathRequester.h"

#include <utility>

namespace Brovan::WalkDemo {

DemoWalker::DemoWalker(Platform::Engine::World& world, std::string name, float speed)
    : SceneObjectNavigationUnit(world.CreateObject(std::move(name)), speed) {
    // Must come before the controller, which is given this requester.
    object.AddComponent<Platform::PathFinding::PathRequester>();
    walk = std::make_unique<Tamsel::Walk::UnitWalkController>(PathRequester(), *this, *this,
                                                              Tamsel::Walk::UnitWalkController::DISABLE_CURVE);
}

void DemoWalker::OnNavigationCompleted() {
    ++arrivals_;
    SetIsMoving(false);
}

void DemoWalker::OnNavigationError(const std::string&) {
    ++errors_;
    SetIsMoving(false);
}

} // namespace Brovan::WalkDemo

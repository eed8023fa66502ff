#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

#include <memory>

namespace Platform::Engine {
class World;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::UI {

class IScreenPointerService;
class IWorldPointerService;

// The tutorials' pointer actions: the two pointer services (and the world, to find elements by name), given
// when the machine initialises.
class PointerAction : public Platform::Fsm::Action {
public:
    void Inject(Platform::DI::DiContainer& container) override;

protected:
    IScreenPointerService* screenPointer = nullptr;
    IWorldPointerService* worldPointer = nullptr;
    Platform::Engine::World* world = nullptr;
    Tamsel::Zones::IZonesSystem* zones = nullptr;
    // The world pointer's completions come after the action only while it lives.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

// "ShowScreenPointerOverElement": the screen pointer over the active object named `ElementName`, moved by
// `Offset`, resting when `isStatic`; an unknown name is logged. Finishes at once.
class ShowScreenPointerOverElement final : public PointerAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

private:
    Platform::Fsm::MachineString ElementName;
    Platform::Fsm::MachineVector2 Offset;
    Platform::Fsm::MachineBool isStatic;
};

// "HideScreenPointer": finishes at once.
class HideScreenPointer final : public PointerAction {
public:
    void OnEnter() override;
};

// "ShowWorldPointerOverElement": the world pointer over `SceneElement` moved by `Offset`; finishes once shown.
class ShowWorldPointerOverElement final : public PointerAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

private:
    Platform::Fsm::MachineObject SceneElement;
    Platform::Fsm::MachineVector3 Offset;
};

// "ShowWorldPointerOverZone": the world pointer over the zone `ZoneId` (its view's zoom point, else the view)
// moved by `Offset`; finishes once shown. An unknown zone is logged and finishes at once.
class ShowWorldPointerOverZone final : public PointerAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

private:
    Platform::Fsm::MachineString ZoneId;
    Platform::Fsm::MachineVector3 Offset;
};

// "HideWorldPointer": finishes once hidden.
class HideWorldPointer final : public PointerAction {
public:
    void OnEnter() override;
};

// Registers the five actions with the state-machine runtime by their names.
void RegisterPointerActions();

} // namespace Tamsel::Brovan::Game::UI

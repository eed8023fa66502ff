#pragma once

#include "packages/fsm/Runtime/FsmBase.h"

namespace Platform::Fsm {
class Graph;
}

namespace Tamsel::Fsm {

// The scene machine: every machine below it already stands in the scene. The tutorial views use it.
class Fsm : public Platform::Engine::ClonableComponent<Fsm, FsmBase<Fsm>> {
public:
    Fsm() = default;
    Fsm(const Fsm& other) = default;

    // Collects the references the first time only; a second Initialize keeps the children found then.
    void Initialize() override;
    // Does nothing: a scene machine's graph takes no controller.
    void SetReferences(Platform::Object* controller) override;
    // Collects the references again: the runtime component, the machines below, the one above.
    void SetReferences();

    // Reads the template settings of a graph's "machine" member ("isManualUpdate"); false with the problem
    // when it has one this class does not know.
    bool ReadSettings(const Platform::Fsm::Graph& graph, std::string& problem);
};

} // namespace Tamsel::Fsm

/*
 * Sets up a machine whose children already stand in the scene, keeping the collected references
 * across repeated calls.
 */
#include "packages/fsm/Runtime/Fsm.h"

#include "packages/fsm/Runtime/MachineSettings.h"

namespace Tamsel::Fsm {

void Fsm::Initialize() {
    // An object without a runtime component leaves this empty and collects again.
    if (!_fsm.Get()) SetReferences();
    InitializeMachines();
}

void Fsm::SetReferences(Platform::Object*) {}

void Fsm::SetReferences() { CollectReferences(); }

bool Fsm::ReadSettings(const Platform::Fsm::Graph& graph, std::string& problem) {
    MachineSettings settings(graph);
    settings.Read("isManualUpdate", isManualUpdate);
    return settings.Finish(problem);
}

} // namespace Tamsel::Fsm

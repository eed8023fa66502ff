/*
 * Asks the worker for the next office of its trip and sends the event that matches the answer. On
 * success the office's zone id goes into the machine's output as well.
 */
#include "Game/Employees/Fsm/DeliveryAssignOfficeToGo.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryAssignOfficeToGo::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("success", success);
    parameters.Bind("empty", empty);
    parameters.Bind("error", error);
    parameters.Bind("officeIdOutput", officeIdOutput);
}

void DeliveryAssignOfficeToGo::OnEnter() {
    if (IDeliveryWorker* worker = Delivery()) {
        switch (worker->AssignOfficeToGo()) {
        case eAssignOfficeResult::EMPTY: SendEvent(empty); break;
        case eAssignOfficeResult::ERROR: SendEvent(error); break;
        case eAssignOfficeResult::SUCCESS:
            // Written before the event is sent, so whatever reacts to it can already read the new
            // id. Without a target the output keeps its former value.
            if (const auto* target = worker->ZoneToGo()) officeIdOutput.Set(target->Model().id);
            SendEvent(success);
            break;
        }
    }
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees

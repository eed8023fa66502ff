/*
 * Asks the worker for the next storage room and sends the event that matches the answer: a room
 * found, nothing more to retrieve, or full. The room's zone id is output only on success.
 */
#include "Game/Employees/Fsm/DeliveryAssignStorageToGo.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryAssignStorageToGo::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("success", success);
    parameters.Bind("noMoreToRetrieve", noMoreToRetrieve);
    parameters.Bind("isFull", isFull);
    parameters.Bind("storageIdOutput", storageIdOutput);
}

void DeliveryAssignStorageToGo::OnEnter() {
    if (IDeliveryWorker* worker = Delivery()) {
        switch (worker->AssignStorageToGo()) {
        case eAssignStorageToGoResult::IS_FULL: SendEvent(isFull); break;
        case eAssignStorageToGoResult::NO_MORE_TO_RETRIEVE: SendEvent(noMoreToRetrieve); break;
        case eAssignStorageToGoResult::SUCCESS:
            // Written before the event, so a reaction to success does not read the id of an
            // earlier room.
            if (const auto* target = worker->ZoneToGo()) storageIdOutput.Set(target->Model().id);
            SendEvent(success);
            break;
        }
    }
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees

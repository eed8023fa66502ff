/*
 * Starts the worker's fetching of documents and turns its later answer into one machine event.
 * Entry makes a token, the callback holds it weakly and exit drops it, so an answer that comes
 * after the state was left is ignored.
 */
#include "Game/Employees/Fsm/DeliveryGetDocumentsFromStorage.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryGetDocumentsFromStorage::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("success", success);
    parameters.Bind("isFull", isFull);
    parameters.Bind("storageNotFound", storageNotFound);
}

void DeliveryGetDocumentsFromStorage::OnEnter() {
    IDeliveryWorker* worker = Delivery();
    if (!worker) return;
    // A new entry replaces the token, so a callback left from an earlier entry cannot answer for
    // this one.
    asking = std::make_shared<const DeliveryGetDocumentsFromStorage*>(this);
    worker->StartAnimationGetDocumentsFromStorage(
        [this, token = std::weak_ptr<const DeliveryGetDocumentsFromStorage*>(asking)](eGetDocumentsResult result) {
            // Must stay ahead of any use of this, since the token also expires when the action is
            // destroyed.
            if (token.expired()) return;
            switch (result) {
            case eGetDocumentsResult::SUCCESS: SendEvent(success); break;
            case eGetDocumentsResult::IS_FULL: SendEvent(isFull); break;
            case eGetDocumentsResult::STORAGE_NOT_FOUND: SendEvent(storageNotFound); break;
            }
        });
}

void DeliveryGetDocumentsFromStorage::OnExit() { asking.reset(); }

} // namespace Tamsel::Brovan::Game::Employees

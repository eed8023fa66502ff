/*
 * Forwards registrations to one of two buses and notifications to both, holding a pointer to each.
 * The forwarders test the pointer first, so after Dispose they do nothing. The local bus is
 * borrowed: it has to stay alive until the controller is disposed or no longer used.
 */
#include "Core/Game/Messaging/MessageBusController.h"

namespace Tamsel::Kernel {

MessageBusController::MessageBusController(Messaging::IMessageBus& messageBus)
    : globalBus(std::make_unique<Messaging::MessageBus>()), localBus(&messageBus) {}

MessageBusController::~MessageBusController() = default;

// Code that uses the local bus directly loses its registrations too, since it is the very object
// given to the constructor.
void MessageBusController::ClearLocalBus() {
    if (localBus) localBus->Dispose();
}

void MessageBusController::Dispose() {
    if (globalBus) globalBus->Dispose();
    if (localBus) localBus->Dispose();
    globalBus.reset();
    localBus = nullptr;
}

void MessageBusController::SubscribeHandler(std::type_index type, HandlerEntry entry) {
    if (localBus) SubscribeOn(*localBus, type, std::move(entry));
}

void MessageBusController::UnSubscribeHandler(std::type_index type, const HandlerId& id) {
    if (localBus) UnSubscribeOn(*localBus, type, id);
}

void MessageBusController::NotifyHandlers(std::type_index type, const Messaging::IMessageBusEvent& data) {
    if (globalBus) NotifyOn(*globalBus, type, data);
    if (localBus) NotifyOn(*localBus, type, data);
}

void MessageBusController::SubscribeGlobalHandler(std::type_index type, HandlerEntry entry) {
    if (globalBus) SubscribeOn(*globalBus, type, std::move(entry));
}

void MessageBusController::UnSubscribeGlobalHandler(std::type_index type, const HandlerId& id) {
    if (globalBus) UnSubscribeOn(*globalBus, type, id);
}

} // namespace Tamsel::Kernel

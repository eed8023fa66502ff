#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Core::InApp::UI {

// A sale button's purchase has ended, bought or not.
class SaleCompletedEvent : public Messaging::IMessageBusEvent {};

} // namespace Tamsel::Core::InApp::UI

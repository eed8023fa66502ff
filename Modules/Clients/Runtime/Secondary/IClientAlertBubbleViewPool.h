#pragma once

#include "Modules/Clients/Runtime/Primary/eClientAlert.h"

namespace Tamsel::Brovan::Clients {

class IClientAlertBubbleView;

// The client alert bubbles by kind.
class IClientAlertBubbleViewPool {
public:
    virtual ~IClientAlertBubbleViewPool() = default;
    // Null when no template of that kind exists.
    virtual IClientAlertBubbleView* Spawn(eClientAlert alert) = 0;
    // Back to the pool of its own kind.
    virtual void Despawn(IClientAlertBubbleView& view) = 0;
};

} // namespace Tamsel::Brovan::Clients

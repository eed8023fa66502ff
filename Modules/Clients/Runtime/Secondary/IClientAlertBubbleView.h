#pragma once

#include "Modules/Clients/Runtime/Primary/eClientAlert.h"

#include <string>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Clients {

// An alert bubble over a client's head.
class IClientAlertBubbleView {
public:
    virtual ~IClientAlertBubbleView() = default;
    // The kind its template was made for.
    virtual eClientAlert Alert() const = 0;
    // Under that parent (null keeps it where it is), at its origin, unrotated.
    virtual void BindView(Platform::Engine::Transform* parent) = 0;
    virtual void Show(const std::string& procedureType) = 0;
    virtual void Hide() = 0;
};

} // namespace Tamsel::Brovan::Clients

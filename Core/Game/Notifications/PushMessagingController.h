#pragma once

#include "Core/Game/Notifications/IPushMessagingController.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"

#include <functional>

namespace Tamsel::Notifications {

class IPushMessagingService;

// Starts the push service at boot: keeps its object across scene changes and runs the service's dependency
// check, calling `next` when the check answers, whatever the answer, on the thread that answers (the service
// may answer on a thread of its own).
//
// STAND-IN: the least of the push-token registration the boot needs; the token sent to the server after
// login ("User/UpdateToken") comes with the push-token issue.
class PushMessagingController : public Platform::Engine::Component,
                                public Platform::DI::IInjectable,
                                public Core::IPushMessagingController {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    void Initialize(std::function<void()> next);
    void Dispose() override {}

    IPushMessagingService* service() const { return _service; }

private:
    IPushMessagingService* _service = nullptr;
};

} // namespace Tamsel::Notifications

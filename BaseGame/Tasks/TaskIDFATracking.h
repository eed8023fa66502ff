#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Game::Idfa {
class CallAdvertisingTrackingRequest;
class IdfaSystem;
} // namespace Tamsel::Game::Idfa

namespace Tamsel::Game::Tasks {

// The advertising-tracking step: completes at once. It also carries the handling of the server's tracking
// reply ("Config/AdvertisingTrackingRequest"), which nothing sends.
class TaskIDFATracking : public Core::Task {
public:
    Idfa::IdfaSystem* _idfaSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

    // A disabled request completes the step; otherwise the tracking menu is asked for, and completes it.
    void OnAdvertisingTrackingReply(const Idfa::CallAdvertisingTrackingRequest& call);
};

} // namespace Tamsel::Game::Tasks

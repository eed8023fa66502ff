#pragma once

#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Core::UI {

// A panel, row or card inside a menu: initialised once, given data and refreshed by its owner, ticked while shown
// and disposed at the end. It subscribes to its events at initialisation and never twice: subscribing again
// unsubscribes first.
class BaseWidget : public Platform::Engine::Component, public Platform::IDisposable {
public:
    float TimeElapsed = 0.0f;

    void Initialize();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Tick(float deltaTime);
    void Dispose() override;

protected:
    virtual void InitializeInternal() = 0;
    virtual void DisposeInternal() = 0;
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    virtual void TickInternal(float) {}

private:
    bool _isSubscribedToEvents = false;
};

} // namespace Tamsel::Core::UI

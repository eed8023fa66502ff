#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::UI {

class EventSystem;

// What turns a device's input into the UI's events, once a frame, for the event system on its object. Put
// another module in place of the standard one to change how (a filter of taps).
class BaseInputModule : public Engine::Component {
public:
    // One frame's pass.
    virtual void Process() = 0;

    EventSystem* eventSystem() const;

protected:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule& other) : Engine::Component(other) {}
};

} // namespace Platform::UI

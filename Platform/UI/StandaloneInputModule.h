#pragma once

#include "Platform/Engine/PointerEventData.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/BaseInputModule.h"

namespace Platform::UI {

// The standard input module: the engine's pointer (a touch, or the mouse's left button) as the UI's events.
// A press goes to the first object up from the hit that handles pointer-down (else the one that handles
// clicks), which hears it and later the release; the pointer enters and leaves the objects it passes over
// while pressed (and leaves everything at the release, as a finger does). A release over the object that
// took the press and handles clicks is a click, unless a drag began: a press that moves past the event
// system's threshold begins a drag of the first object up from the hit that handles drags (a scroll view),
// which then hears every move and the end, and the pressed object is released without a click. A drag
// released over an object that handles drops is dropped there. Every notification carries the pointer's
// event data, unused at first.
//
// A module that filters taps derives from this one: its hooks decide whether a press, a release, a click
// or a drop reaches its target (the end of a drag and the pointer's leaving always do).
class StandaloneInputModule : public Engine::ClonableComponent<StandaloneInputModule, BaseInputModule> {
public:
    static void DescribeFields(Fields::Fields<StandaloneInputModule>&) {}

    StandaloneInputModule() = default;
    // A copy starts with no pointer.
    StandaloneInputModule(const StandaloneInputModule& other)
        : Engine::ClonableComponent<StandaloneInputModule, BaseInputModule>(other) {}

    void Process() override;

    // What the pointer's last press came to, for drivers and tests: its target (the pointer-down handler,
    // else the click handler), which objects heard the release, the click and a drop, which took a drag,
    // and what the hooks held back.
    struct PressRecord {
        Engine::Ref<Engine::SceneObject> pressed;
        Engine::Ref<Engine::SceneObject> released;
        Engine::Ref<Engine::SceneObject> clicked;
        Engine::Ref<Engine::SceneObject> dropped;
        Engine::Ref<Engine::SceneObject> dragged;
        bool pressFiltered = false;
        bool releaseFiltered = false;
        bool clickFiltered = false;
        bool dropFiltered = false;
        // The release has come.
        bool ended = false;
    };
    const PressRecord& lastPress() const { return record; }
    const Engine::PointerEventData& pointerData() const { return data; }
    // Whether the pointer went down, or was released, in the frame being processed.
    bool pressedThisFrame() const { return pressedNow; }
    bool releasedThisFrame() const { return releasedNow; }

protected:
    // The filter's hooks; each says whether the notification reaches the target. A press asks for the
    // pointer-down target, and again for the drag's target before it is taken.
    virtual bool AllowPress(Engine::SceneObject& /*target*/, Engine::PointerEventData& /*data*/) { return true; }
    virtual bool AllowRelease(Engine::SceneObject& /*target*/, Engine::PointerEventData& /*data*/) { return true; }
    virtual bool AllowClick(Engine::SceneObject& /*target*/, Engine::PointerEventData& /*data*/) { return true; }
    virtual bool AllowDrop(Engine::SceneObject& /*target*/, Engine::PointerEventData& /*data*/) { return true; }

private:
    void ProcessPress(Engine::SceneObject* current);
    void ProcessRelease(Engine::SceneObject* current);
    void ProcessDrag();
    void HandlePointerExitAndEnter(Engine::SceneObject* entered);

    Engine::PointerEventData data;
    PressRecord record;
    Engine::Ref<Engine::SceneObject> lastPressed;
    bool tracking = false;
    bool pressedNow = false;
    bool releasedNow = false;
};

} // namespace Platform::UI

#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/StandaloneInputModule.h"

#include <functional>
#include <string>
#include <vector>

namespace Tamsel::Core::UI {

// The UI's input module: the standard one, with a filter on what may be tapped. While `clickableObject`
// names an object, only an object of that name (and those of `clickableWithoutCallbackObjects`) takes the
// press, the release, the click and a drop; every other press and click is held back. No name (the empty
// text, NO_FILTER) lets everything through. The lock name (Lock) is borne by no object: it blocks every tap.
// The menu stack locks it during its transitions, the select service writes the same field for taps on the
// scene, and tutorials and dialog scripts set the one name they wait for.
class FilteredInputModule
    : public Platform::Engine::ClonableComponent<FilteredInputModule, Platform::UI::StandaloneInputModule> {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };
    using OnTouchUnhandled = std::function<void()>;
    using OnTouchHandled = std::function<void()>;

    std::string clickableObject;
    std::vector<std::string> clickableWithoutCallbackObjects;
    // A click held back by the filter; a click on the one named object, once it has been delivered.
    OnTouchUnhandled onTouchUnhandled;
    OnTouchHandled onTouchHandled;

    static void DescribeFields(Platform::Fields::Fields<FilteredInputModule>& f) {
        f("clickableObject", &FilteredInputModule::clickableObject);
        f("clickableWithoutCallbackObjects", &FilteredInputModule::clickableWithoutCallbackObjects);
    }

    FilteredInputModule() = default;
    // A copy keeps the filter, not the callbacks.
    FilteredInputModule(const FilteredInputModule& other);

    // An absent and an empty name are one rule: no filter.
    bool isFilterEnabled() const { return !clickableObject.empty(); }
    void Lock();
    void Unlock();

    // Whether the object may take what the pointer did this frame: never without a target or when the pointer
    // was neither pressed nor released; always without a filter and for the named object (the main target);
    // for the names without callback too, but not as the main target.
    bool IsClickable(const Platform::Engine::SceneObject* target, bool pressed, bool released,
                     bool& isMainClickableGO) const;
    // The same with the pointer's state of the frame being processed.
    bool IsClickable(const Platform::Engine::SceneObject* target, bool& isMainClickableGO) const;

    void Process() override;

protected:
    bool AllowPress(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData& data) override;
    bool AllowRelease(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData& data) override;
    bool AllowClick(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData& data) override;
    bool AllowDrop(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData& data) override;

private:
    bool IsClickable(const Platform::Engine::SceneObject& target) const;
    // A click on the main target waits for the module's pass to deliver it.
    bool handledPending = false;
};

} // namespace Tamsel::Core::UI

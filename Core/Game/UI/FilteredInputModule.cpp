/*
 * Decides by object name which pointer actions get through. The Allow hooks, called for a press,
 * release, click or drop, all end in the four-argument IsClickable, which compares the target's
 * name with the filter fields. AllowClick also records that a main target was clicked, and Process
 * reports it after the base module's pass.
 */
#include "Core/Game/UI/FilteredInputModule.h"

#include "Core/Game/UI/InputConstants.h"
#include "Platform/Engine/SceneObject.h"

#include <algorithm>

namespace Tamsel::Core::UI {

FilteredInputModule::FilteredInputModule(const FilteredInputModule& other)
    : Platform::Engine::ClonableComponent<FilteredInputModule, Platform::UI::StandaloneInputModule>(other),
      clickableObject(other.clickableObject), clickableWithoutCallbackObjects(other.clickableWithoutCallbackObjects) {}

void FilteredInputModule::Lock() { clickableObject = InputConstants::LOCK_ALL_FILTER; }

// Clears the filter; a name that Lock overwrote does not come back.
void FilteredInputModule::Unlock() { clickableObject = InputConstants::NO_FILTER; }

bool FilteredInputModule::IsClickable(const Platform::Engine::SceneObject* target, bool pressed, bool released,
                                      bool& isMainClickableGO) const {
    isMainClickableGO = false;
    if (!target || (!pressed && !released)) return false;
    // Without a filter every target counts as the main one, so an allowed click then leads to
    // onTouchHandled as well.
    if (!isFilterEnabled() || target->name() == clickableObject) {
        isMainClickableGO = true;
        return true;
    }
    // The list is consulted whatever name the filter holds. With the filter "A" and "B" in the
    // list, a click on B passes but raises neither callback.
    return std::find(clickableWithoutCallbackObjects.begin(), clickableWithoutCallbackObjects.end(), target->name()) !=
           clickableWithoutCallbackObjects.end();
}

bool FilteredInputModule::IsClickable(const Platform::Engine::SceneObject* target, bool& isMainClickableGO) const {
    return IsClickable(target, pressedThisFrame(), releasedThisFrame(), isMainClickableGO);
}

bool FilteredInputModule::IsClickable(const Platform::Engine::SceneObject& target) const {
    bool main = false;
    return IsClickable(&target, main);
}

void FilteredInputModule::Process() {
    handledPending = false;
    StandaloneInputModule::Process();
    if (!handledPending) return;
    // Cleared before the callback runs, and several main clicks in one pass give a single call.
    handledPending = false;
    if (onTouchHandled) onTouchHandled();
}

bool FilteredInputModule::AllowPress(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData&) {
    return IsClickable(target);
}

bool FilteredInputModule::AllowRelease(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData&) {
    return IsClickable(target);
}

bool FilteredInputModule::AllowClick(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData&) {
    bool main = false;
    if (!IsClickable(&target, main)) {
        if (onTouchUnhandled) onTouchUnhandled();
        return false;
    }
    if (main) handledPending = true;
    return true;
}

bool FilteredInputModule::AllowDrop(Platform::Engine::SceneObject& target, Platform::Engine::PointerEventData&) {
    return IsClickable(target);
}

} // namespace Tamsel::Core::UI

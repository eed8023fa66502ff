/*
 * Looks up the event system on the module's own object at each call.
 */
#include "Platform/UI/BaseInputModule.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/EventSystem.h"

namespace Platform::UI {

EventSystem* BaseInputModule::eventSystem() const { return gameObject().GetComponent<EventSystem>(); }

} // namespace Platform::UI

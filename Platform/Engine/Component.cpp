/*
 * Drives a component's life-cycle hooks and its membership in the world's frame passes.
 * RefreshLiveness compares the owner's active state and the enabled flag with `live`, running
 * Awake once and then OnEnable or OnDisable on a change. RunStartIfDue gives a live component its
 * one Start, and RunDestroy closes the cycle. The hooks run through InHook, which counts them on
 * the owning object.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Common/TypeName.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <typeinfo>

namespace Platform::Engine {

Component::~Component() {
    // A component freed without its destruction hooks must still leave the frame passes.
    if (owner) owner->world().LeavePasses(*this);
}

Transform& Component::transform() const { return owner->transform(); }
World& Component::world() const { return owner->world(); }
const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an owner only the flag is kept, for a later refresh to read.
    if (owner) RefreshLiveness();
}

bool Component::isActiveAndEnabled() const { return live; }

std::string Component::ToString() const {
    std::string type = DemangledName(typeid(*this));
    return owner ? owner->name() + " (" + type + ")" : type;
}

template <class Hook>
void Component::InHook(Hook hook) {
    SceneObject& object = *owner;
    ++object.hooksRunning;
    // The destructor lowers the count even when the hook throws.
    struct Leave {
        SceneObject& object;
        ~Leave() { --object.hooksRunning; }
    } leave{object};
    hook();
}

void Component::RefreshLiveness() {
    if (destroyed || !owner) return;
    const bool objectActive = owner->activeInHierarchy();
    if (objectActive && !awoken) {
        // Set before the call, so a refresh from inside Awake does not run it again.
        awoken = true;
        InHook([this] { Awake(); });
    }
    // Read after Awake, which may have disabled or destroyed this component.
    const bool shouldBeLive = objectActive && enabled_ && !destroyed;
    if (shouldBeLive && !live) {
        // Live before the hook runs, so OnEnable already sees isActiveAndEnabled as true.
        SetLive(true);
        InHook([this] { OnEnable(); });
    } else if (!shouldBeLive && live) {
        SetLive(false);
        InHook([this] { OnDisable(); });
    }
}

void Component::SetLive(bool value) {
    live = value;
    if (value)
        owner->world().JoinPasses(*this);
    else
        owner->world().LeavePasses(*this);
}

void Component::RunStartIfDue() {
    if (live && !started) {
        started = true;
        InHook([this] { Start(); });
    }
}

void Component::PauseUpdates() {
    updates = false;
    // Not started yet: the pass keeps it for its Start and lets it go after.
    if (owner && started) owner->world().LeaveUpdatePass(*this);
}

void Component::ResumeUpdates() {
    updates = true;
    // A component that is not live joins the passes once RefreshLiveness makes it live.
    if (owner && live) owner->world().JoinPasses(*this);
}

void Component::RunUpdate() {
    InHook([this] { Update(); });
}

void Component::RunLateUpdate() {
    InHook([this] { LateUpdate(); });
}

void Component::RunDestroy() {
    if (destroyed) return;
    if (live) {
        SetLive(false);
        InHook([this] { OnDisable(); });
    }
    destroyed = true;
    // A component that never awoke hears no OnDestroy either.
    if (awoken) InHook([this] { OnDestroy(); });
    alive.reset();
}

} // namespace Platform::Engine

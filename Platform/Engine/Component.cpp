#include "Platform/Engine/Component.h"

#include "Platform/Common/TypeName.h"
#include "Platform/Engine/SceneObject.h"

#include <typeinfo>

namespace Platform::Engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }
World& Component::world() const { return owner->world(); }
const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner) RefreshLiveness();
}

bool Component::isActiveAndEnabled() const { return live; }

std::string Component::ToString() const {
    std::string type = DemangledName(typeid(*this));
    return owner ? owner->name() + " (" + type + ")" : type;
}

void Component::RefreshLiveness() {
    if (destroyed || !owner) return;
    const bool objectActive = owner->activeInHierarchy();
    if (objectActive && !awoken) {
        awoken = true;
        Awake();
    }
    const bool shouldBeLive = objectActive && enabled_ && !destroyed;
    if (shouldBeLive && !live) {
        live = true;
        OnEnable();
    } else if (!shouldBeLive && live) {
        live = false;
        OnDisable();
    }
}

void Component::RunStartIfDue() {
    if (live && !started) {
        started = true;
        Start();
    }
}

void Component::RunDestroy() {
    if (destroyed) return;
    if (live) {
        live = false;
        OnDisable();
    }
    destroyed = true;
    if (awoken) OnDestroy();
    alive.reset();
}

} // namespace Platform::Engine

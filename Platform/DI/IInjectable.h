#pragma once

namespace Platform::DI {

class DiContainer;

// An object made outside the container (a scene component, a pool's copy) that takes injection: the
// container calls Inject when it injects the object, and the object resolves its collaborators there; then,
// once everything injected with it has been injected too, OnInjected (subscriptions and other work that needs
// the collaborators go there). DiContainer::Inject finds a class's own Inject by its static type; scene
// objects are walked as components, so a component is injected through this interface.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(DiContainer& container) = 0;
    virtual void OnInjected() {}
};

} // namespace Platform::DI

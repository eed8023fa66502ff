#pragma once

#include "Platform/Engine/AnimatorStateInfo.h"

namespace Platform::Engine {

class Animator;

// A behaviour placed on a state of an animator: told when the state is entered, on every animator update
// while it is current, and when it is left. An animator's clones share its behaviours, so a behaviour keeps
// no state of its own about one animator.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
};

} // namespace Platform::Engine

/*
 * Gives the state hooks empty bodies, so that a derived behaviour overrides just the ones it
 * needs.
 */
#include "Platform/Engine/StateMachineBehaviour.h"

namespace Platform::Engine {

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

} // namespace Platform::Engine

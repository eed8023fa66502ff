/*
 * Plays the door's states on an animator that is looked up on first use, and again while none is
 * held; without one, nothing plays.
 */
#include "Game/Doors/DoorView.h"

namespace Tamsel::Brovan::Game::Doors {

void DoorView::Open() { Play(OPEN_ANIM); }

void DoorView::Close() { Play(CLOSE_ANIM); }

void DoorView::RefreshComponents() { animator = gameObject().GetComponentInChildren<Platform::Engine::Animator>(true); }

void DoorView::Play(const char* state) {
    if (!animator) RefreshComponents();
    if (Platform::Engine::Animator* door = animator.Get()) door->Play(state);
}

} // namespace Tamsel::Brovan::Game::Doors

/*
 * Creates the sequences that the menu animations fill, each in the world of its component.
 */
#include "Game/UI/Animations/MenuAnimation.h"

#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Game::UI {

Platform::Tween::Sequence MenuAnimation::NewSequence() const {
    Platform::Tween::Sequence sequence = Platform::Tween::Sequence::Create(world());
    // Subclasses capture this in their callbacks, so a sequence made without this link could call
    // into a destroyed object.
    sequence.SetLink(aliveHandle());
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI

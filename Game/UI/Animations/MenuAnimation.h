#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Brovan::Game::UI {

// The show and hide of a game menu or a tab page in place of the default fade: the owner initialises and
// disposes it with itself and appends the returned sequences to its own.
class MenuAnimation : public Platform::Engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual Platform::Tween::Sequence Show() = 0;
    virtual Platform::Tween::Sequence Hide() = 0;
    // Seconds the show lasts, for owners that wait on it.
    virtual float ShowAnimationLength() const { return 0.0f; }

protected:
    MenuAnimation() = default;
    // A new sequence that dies with this animation's object.
    Platform::Tween::Sequence NewSequence() const;
};

} // namespace Tamsel::Brovan::Game::UI
